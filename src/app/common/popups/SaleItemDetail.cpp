/*
 * Builds the detail popup of one wig: name, picture and description on top, then four value lines.
 * Below them lie two alternative groups, one for a wig that is still to be learned and one for a
 * learned wig, each under its own node so that it can be switched as a whole.
 * UI_Salestand_Wig_Detail receives every changing part, along with the measurements it needs to
 * place icons and values itself. Its member functions handle learning, upgrading and crafting.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/stand_screens.h"
#include "platform/popup.h"
#include "screens/UI_Salestand_Wig_Detail.h"

using namespace widgets;
using namespace popup_layout;

namespace {
namespace layout {
constexpr float kNameY = 410, kIconY = 290, kContentY = 170;
constexpr float kFirstLineY = 80, kLineStep = 50;
constexpr float kCaptionLeft = -280;
constexpr Size kCaption{250, 40};
constexpr float kIcon = 36;
constexpr Size kValue{130, 40};
constexpr float kNextX = 215;
constexpr Size kNext{150, 40};
constexpr float kPriceY = -150, kLearnY = -250;
constexpr float kStockY = -130, kExpY = -195, kCraftY = -285;
constexpr Size kExpBar{330, 30};
constexpr Size kUpgrade{170, 70};
}  // namespace layout

const TextStyle kLineStyle = TextStyle{}.Sized(26, 24).Aligned(plat::TextAlign::Left).OneLine();
// One icon for each value line, in the order of Text_Field; the last two lines share the same
// picture.
const char* const kLineIcons[4] = {"Icon_Time", "Icon_Wool", "Icon_Apple", "Icon_Apple"};

// Centre height of value line k, counted from 0: 80, 30, -20 and -70. Captions, values and the
// next level's column all use it, which keeps them level with each other.
float LineY(int k) { return layout::kFirstLineY - layout::kLineStep * float(k); }

}  // namespace

void RegisterSaleItemDetail(plat::Runtime& rt) {
  rt.popups().Register(UI_Salestand_Wig_Detail::kPopup, [](GameObject& root) {
    Frame(root, kTallPanel);
    auto* detail = root.AddComponent<UI_Salestand_Wig_Detail>();
    // Wraps a member function as a button callback, copying the component pointer and the handler
    // so that nothing refers to the builder's locals.
    auto call = [detail](void (UI_Salestand_Wig_Detail::*handler)()) {
      return [detail, handler] { (detail->*handler)(); };
    };
    detail->Wig_Name = Label(root, "Wig_Name", "", {0, layout::kNameY, 0}, {520, 60}, TextStyle{}.Sized(36, 34));
    detail->Wig_Icon = Image(root, "Wig_Icon", "Wig_Pile_0", {0, layout::kIconY, 0}, {170, 170});
    detail->Wig_Content =
        Label(root, "Wig_Content", "", {0, layout::kContentY, 0}, {560, 76}, TextStyle{}.Sized(24, 22));

    // Value lines: caption, then icon and value placed by the caption's width.
    detail->Field_Icon_Width = layout::kIcon;
    detail->Field_Value_Width = layout::kValue.w;
    // With the caption's left edge at -280 and an icon size of 36, this gives -280 + 136.8 =
    // -143.2. It depends on both constants, so it follows when either is changed.
    detail->Field_Origin_X = layout::kCaptionLeft + 3.8f * layout::kIcon;
    for (int k = 0; k < 4; ++k) {
      const std::string n = "Text_Field_0" + std::to_string(k + 1);
      auto& line = detail->Text_Field[size_t(k)];
      // Labels are placed by their centre, so half the width is added to the left edge: -280 + 125
      // = -155.
      line.Text = Label(root, n + "_Text", "", {layout::kCaptionLeft + layout::kCaption.w / 2, LineY(k), 0},
                        layout::kCaption, kLineStyle);
      // The x of 0 for icon and value is provisional; their final place depends on the caption's
      // text, which is still empty here.
      line.Icon = Image(root, n + "_Icon", kLineIcons[k], {0, LineY(k), 0}, {layout::kIcon, layout::kIcon});
      line.Value_Text = Label(root, n + "_Value_Text", "", {0, LineY(k), 0}, layout::kValue, kLineStyle);
    }

    // Not learned yet: its price and the learn button.
    detail->Field_Learning = Node(root, "Field_Learning");
    // This group and the learned one share the lower area: the price at -150 would run into the
    // stock line at -130 if both were shown.
    Image(*detail->Field_Learning, "Price_Icon", "Icon_Apple", {-70, layout::kPriceY, 0}, {44, 44});
    detail->Leanring_Price =
        Label(*detail->Field_Learning, "Leanring_Price", "", {40, layout::kPriceY, 0}, {160, 44}, kLineStyle);
    TextButton(*detail->Field_Learning, "Button_Learing", "Popup_Wig_Button_Learn", {0, layout::kLearnY, 0},
               kWideButton, kPositive, call(&UI_Salestand_Wig_Detail::Button_Learing));

    // Learned: the next level's values beside the lines, stock, experience and crafting.
    detail->Field_Learnend = Node(root, "Field_Learnend");
    GameObject& learned = *detail->Field_Learnend;
    // One line step above the first value, at 130, which makes it the heading of the column below.
    Text(learned, "Text_Next_Level", "Popup_Wig_Next_Level", {layout::kNextX, LineY(0) + layout::kLineStep, 0},
         layout::kNext, TextStyle{}.Sized(22, 20));
    // These reuse the heights of the four lines, so each next value stands beside the current one,
    // in a column from 140 to 290.
    for (int k = 0; k < 4; ++k)
      detail->Learned_Field[size_t(k)] = Label(learned, "Learned_Field_0" + std::to_string(k + 1), "",
                                               {layout::kNextX, LineY(k), 0}, layout::kNext, TextStyle{}.Sized(26, 24));
    Text(learned, "Text_Stock", "Popup_Wig_Stock", {-120, layout::kStockY, 0}, {200, 40},
         TextStyle{}.Sized(26, 24).Aligned(plat::TextAlign::Right));
    detail->Learnend_Item_Count =
        Label(learned, "Learnend_Item_Count", "", {60, layout::kStockY, 0}, {140, 40}, kLineStyle);
    // The bar ends at x 65 and the upgrade button begins at 90, so they fit side by side.
    detail->Upgrade_Exp = Gauge(learned, "Upgrade_Exp", {-100, layout::kExpY, 0}, layout::kExpBar, 0);
    // The order matters to code that picks by index: the passed look is 0 and the positive look is
    // 1.
    detail->Upgrade_Btn_Sprite = {"Popup_Button_Passed", "Popup_Button_Positive"};
    detail->Upgrade_Btn_Image = TextButton(learned, "Upgrade_Btn", "Popup_Wig_Button_Upgrade", {175, layout::kExpY, 0},
                                           layout::kUpgrade, kNeutral, call(&UI_Salestand_Wig_Detail::PriceUpgrade));
    detail->Craft_Btn = TextButton(learned, "Craft_Btn", "Popup_Wig_Button_Craft", {0, layout::kCraftY, 0}, kWideButton,
                                   kPositive, call(&UI_Salestand_Wig_Detail::Button_Craft));
    // Takes the same place as the craft button and is a plain picture without a handler, so a tap
    // on it starts nothing. It stays hidden until a craft is running.
    detail->Crafting_Btn = Image(learned, "Crafting_Btn", "Popup_Button_Passed", {0, layout::kCraftY, 0}, {300, 84});
    GameObject* crafting = Inside(*detail->Crafting_Btn, "Crafting");
    Text(*crafting, "Text_Crafting", "Popup_Wig_Crafting", {-60, 0, 0}, {150, 50}, OnPlate(kNeutral));
    detail->Crafting_Time = Label(*crafting, "Crafting_Time", "", {70, 0, 0}, {120, 50}, OnPlate(kNeutral));
    detail->Crafting_Btn->SetActive(false);

    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", kTallClose, kButton, kNegative,
               [] { plat::Runtime::Current().popups().Hide(UI_Salestand_Wig_Detail::kPopup); });
  });
}
