/*
 * Builds the detail popup for one skill as two alternative bodies under a shared icon, name and
 * description: one for a skill still to be learned, one for a learned skill. Small helpers make
 * the repeated text, icon and value lines, and the results are copied into the fields of
 * UI_Popup_Massage_Skill_Info. The labels start empty, and buying, upgrading and watching an ad
 * are forwarded to that component.
 */
#include "app/common/popups/book_layout.h"
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "progression/UI_Popup_Massage_Skill_Info.h"

using namespace widgets;
using namespace popup_layout;

namespace {
using Info = UI_Popup_Massage_Skill_Info;
const TextStyle kLine = TextStyle{}.Sized(24, 22).Aligned(plat::TextAlign::Left).OneLine().Smallest(12);
constexpr Size kLabel{220, 44};
constexpr Size kValue{130, 44};
constexpr float kLabelX = -150;  // the label's centre; the icon and value follow its text
constexpr float kNextX = 210;    // the next level's value
constexpr Size kIcon{40, 40};

// Carries the three objects of one line back to the builder, which copies the pointers into
// separate fields. It owns nothing.
struct Line {
  GameObject *label, *icon, *value;
};
// Names are derived from the prefix: "Learning_Field_01" gives "Learning_Field_01_Text", "_Icon"
// and "_Value_Text". The x places of 0 and 40 for icon and value are starting places.
Line Value_Line(GameObject& parent, const std::string& name, float y, const std::string& iconSprite) {
  return {Label(parent, name + "_Text", "", {kLabelX, y, 0}, kLabel, kLine),
          Image(parent, name + "_Icon", iconSprite, {0, y, 0}, kIcon),
          Label(parent, name + "_Value_Text", "", {40, y, 0}, kValue, kLine)};
}
// Adds the arrow and next-level value to the right of an existing line, so y must match that
// line's. The arrow is centred at 210 - 60 = 150 and the value at 210 + 20 = 230. The value box
// ends at 230 + 65 = 295, inside the panel's half width of 310. The arrow is not returned, so
// callers get a pointer to the value alone.
GameObject* Next_Value(GameObject& parent, const std::string& name, float y) {
  Image(parent, name + "_Arrow", "Right_Arrow", {kNextX - 60, y, 0}, {36, 36});
  return Label(parent, name + "_Value_Text", "", {kNextX + 20, y, 0}, kValue, kLine);
}
}  // namespace

void RegisterMassageSkillInfo(plat::Runtime& rt) {
  rt.popups().Register(Info::kPopup, [](GameObject& root) {
    Frame(root, {620, 900});
    auto* info = root.AddComponent<Info>();
    info->Skill_Icon_Sprites = book_layout::Numbered("Massage_Skill", book_layout::kSkills);
    info->Skill_Icon = Image(root, "Skill_Icon", "Massage_Skill_0", {0, 300, 0}, {170, 170});
    info->Skill_Name = Label(root, "Skill_Name", "", {0, 180, 0}, {540, 50}, TextStyle{}.Sized(30, 28));
    info->Skill_Content = Label(root, "Skill_Content", "", {0, 105, 0}, {560, 90}, TextStyle{}.Sized(22, 20));

    // Body for a skill not yet learned. It is left active, so it is the one that shows until the
    // component switches.
    info->Field_Learning_Info = Node(root, "Field_Learning_Info");
    Line tip = Value_Line(*info->Field_Learning_Info, "Learning_Field_01", 20, "Icon_Apple");
    info->Learning_Field_01_Text = tip.label, info->Learning_Field_01_Icon = tip.icon;
    info->Learning_Field_01_Value_Text = tip.value;
    Line time = Value_Line(*info->Field_Learning_Info, "Learning_Field_02", -40, "Icon_Time");
    info->Learning_Field_02_Text = time.label, info->Learning_Field_02_Icon = time.icon;
    info->Learning_Field_02_Value_Text = time.value;
    Image(*info->Field_Learning_Info, "Price_Icon", "Icon_Apple", {-50, -130, 0}, {48, 48});
    info->Field_Learning_Value = Label(*info->Field_Learning_Info, "Field_Learning_Value", "", {50, -130, 0}, {140, 50},
                                       TextStyle{}.Sized(30, 30).Aligned(plat::TextAlign::Left));
    TextButton(*info->Field_Learning_Info, "Btn_Learn", "Popup_Massage_Skill_Button_Learn", {0, -240, 0}, kButton,
               kPositive, [info] { info->Buy_Skill(); });
    info->AD_Object = Button(*info->Field_Learning_Info, "Btn_Ad", {200, -240, 0}, {84, 84}, "Icon_Video",
                             [info] { info->View_Ad(); });
    // The ad button starts hidden and has to be switched on before it can be pressed.
    info->AD_Object->SetActive(false);

    info->Field_Learned_Info = Node(root, "Field_Learned_Info");
    Line now = Value_Line(*info->Field_Learned_Info, "Learned_Field_01", 20, "Icon_Apple");
    info->Learned_Field_01_Text = now.label, info->Learned_Field_01_Icon = now.icon;
    info->Learned_Field_01_Value_Text = now.value;
    info->Learned_Field_02_Value_Text = Next_Value(*info->Field_Learned_Info, "Learned_Field_02", 20);
    Line was = Value_Line(*info->Field_Learned_Info, "Learned_Field_03", -40, "Icon_Time");
    info->Learned_Field_03_Text = was.label, info->Learned_Field_03_Icon = was.icon;
    info->Learned_Field_03_Value_Text = was.value;
    info->Learned_Field_04_Value_Text = Next_Value(*info->Field_Learned_Info, "Learned_Field_04", -40);
    info->Field_Price_Info_Exp = Gauge(*info->Field_Learned_Info, "Field_Price_Info_Exp", {0, -130, 0}, {440, 36}, 0);
    // This button and the next share one place and one caption, so they are meant as alternatives.
    // Nothing here hides either, which leaves the choice to whoever fills the popup.
    info->Upgrade_Btn = TextButton(*info->Field_Learned_Info, "Btn_Upgrade", "Popup_Massage_Skill_Button_Upgrade",
                                   {0, -240, 0}, kButton, kPositive, [info] { info->Upgrade_Skill(); });
    info->NonUpgrade_Btn = TextButton(*info->Field_Learned_Info, "Btn_NonUpgrade", "Popup_Massage_Skill_Button_Upgrade",
                                      {0, -240, 0}, kButton, kNeutral, {});
    // Has no handler and is also switched off as a button, so a press on it does nothing.
    info->NonUpgrade_Btn->button->interactable = false;
    // The two bodies overlap, for example both put their main button at y -240, so one must be
    // hidden whenever the other shows.
    info->Field_Learned_Info->SetActive(false);

    // Sits on the root instead of in a body, so it stays when the bodies are swapped.
    book_layout::Close_Button(root, {0, -370, 0}, [] { plat::Runtime::Current().popups().Hide(Info::kPopup); });
  });
}
