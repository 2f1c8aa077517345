/*
 * Builds the popup for choosing how many wigs to craft. The amount is set with a slider or with
 * the buttons for its two ends, and three lines below have room for the time, material and price.
 * Labels start empty and are handed to UI_Salestand_Wig_Craft, which owns the figures. Taps on
 * minimum, maximum and craft are passed to that component, while the close button hides the popup
 * directly.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/stand_screens.h"
#include "platform/popup.h"
#include "screens/UI_Salestand_Wig_Craft.h"

using namespace widgets;
using namespace popup_layout;

namespace {
namespace layout {
constexpr Size kPanel{600, 640};
// The value lines run down from 20 in steps of 60, so they sit at 20, -40 and -100, above the
// buttons at -210.
constexpr float kCountY = 170, kSliderY = 100, kFirstValueY = 20, kValueStep = 60, kButtonsY = -210;
constexpr Size kSlider{270, 36};
constexpr Size kSmallButton{110, 64};
constexpr Size kCaption{230, 44};
constexpr Size kValue{180, 44};
}  // namespace layout

// Captions are aligned right and values left, so the two meet in the middle of a line whatever the
// length of the translated caption.
const TextStyle kCaptionStyle = TextStyle{}.Sized(26, 24).Aligned(plat::TextAlign::Right).OneLine();
const TextStyle kValueStyle = TextStyle{}.Sized(26, 24).Aligned(plat::TextAlign::Left).OneLine();

}  // namespace

void RegisterSaleCraftItem(plat::Runtime& rt) {
  rt.popups().Register(UI_Salestand_Wig_Craft::kPopup, [](GameObject& root) {
    Frame(root, layout::kPanel, "Popup_Wig_Craft_Title");
    auto* craft = root.AddComponent<UI_Salestand_Wig_Craft>();
    // Turns a member function into a plain callback. Both captures are copies, so the callback
    // stays usable after the builder has returned.
    auto call = [craft](void (UI_Salestand_Wig_Craft::*handler)()) {
      return [craft, handler] { (craft->*handler)(); };
    };
    Text(root, "Text_Count", "Popup_Wig_Craft_Count", {-130, layout::kCountY, 0}, layout::kCaption, kCaptionStyle);
    // This line has no icon, so its value stands 30 px further left than those of the lines below.
    craft->Craft_Count = Label(root, "Craft_Count", "", {110, layout::kCountY, 0}, layout::kValue, kValueStyle);
    craft->Craft_Slider = Slider(root, "Craft_Slider", {0, layout::kSliderY, 0}, layout::kSlider, 1);
    // The limit is read from the component, so the slider and the crafting logic start from the
    // same maximum.
    craft->Craft_Slider->slider->maxValue = UI_Salestand_Wig_Craft::kBaseMaximum;
    // The slider reaches from -135 to 135 and each small button ends 25 px short of it.
    TextButton(root, "Button_Min", "Popup_Wig_Craft_Min", {-215, layout::kSliderY, 0}, layout::kSmallButton, kNeutral,
               call(&UI_Salestand_Wig_Craft::Button_Min));
    TextButton(root, "Button_Max", "Popup_Wig_Craft_Max", {215, layout::kSliderY, 0}, layout::kSmallButton, kNeutral,
               call(&UI_Salestand_Wig_Craft::Button_Max));
    // One row of the table below. The last member is a pointer to a data member and tells the loop
    // which field of the component receives the label.
    struct Line {
      const char* name;
      const char* caption;
      const char* icon;
      GameObject* UI_Salestand_Wig_Craft::*value;
    };
    const Line lines[] = {
        {"Craft_Time", "Hair_Wig_Field_Time", "Icon_Time", &UI_Salestand_Wig_Craft::Craft_Time},
        {"Craft_Material", "Hair_Wig_Field_Wool", "Icon_Wool", &UI_Salestand_Wig_Craft::Craft_Material},
        {"Craft_Price", "Hair_Wig_Field_Price", "Icon_Apple", &UI_Salestand_Wig_Craft::Craft_Price}};
    // The bound must match the number of entries in the table.
    for (int k = 0; k < 3; ++k) {
      const float y = layout::kFirstValueY - layout::kValueStep * float(k);
      const Line& line = lines[k];
      Text(root, std::string(line.name) + "_Text", line.caption, {-130, y, 0}, layout::kCaption, kCaptionStyle);
      Image(root, std::string(line.name) + "_Icon", line.icon, {20, y, 0}, {40, 40});
      // Stores the new label in the field named by the table: for k = 1 that is Craft_Material, at
      // y -40.
      craft->*line.value = Label(root, line.name, "", {140, y, 0}, layout::kValue, kValueStyle);
    }
    // The added offset is the difference between the two heights, which moves the button from the
    // shared row at kButtonRowY to kButtonsY and keeps its column.
    TextButton(root, "Button_Craft", "Popup_Wig_Button_Craft",
               ButtonAt(1) + Vec3{0, layout::kButtonsY - kButtonRowY, 0}, kButton, kPositive,
               call(&UI_Salestand_Wig_Craft::Button_Craft));
    TextButton(root, "Btn_Close", "Popup_Common_Button_Close",
               ButtonAt(-1) + Vec3{0, layout::kButtonsY - kButtonRowY, 0}, kButton, kNegative,
               [] { plat::Runtime::Current().popups().Hide(UI_Salestand_Wig_Craft::kPopup); });
  });
}
