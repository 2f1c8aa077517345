/*
 * Registers the builder of the business staff popup: portrait and texts on top, stat rows below
 * them, then a gauge with a time label and two groups of buttons, one for hiring and one for
 * upgrading. The objects are handed to a UI_Staff_Business_Detail component through its fields,
 * and the hire, upgrade and video buttons call back into that same component. Value labels start
 * empty and both groups start hidden, so filling and showing them is left to the component's side.
 * The close button bypasses it and asks the popup manager directly.
 */
#include "app/common/popups/hire_screens.h"
#include "app/common/popups/popup_layout.h"
#include "platform/popup.h"
#include "screens/UI_Staff_Business_Detail.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr Size kPanel{640, 1000};
constexpr Size kLineLabel{220, 44};
constexpr Size kLineValue{120, 44};
constexpr Size kLineIcon{44, 44};
constexpr float kLabelX = -180;
constexpr float kNextIconX = 160;
constexpr float kNextValueX = 245;
// With a step of 64 the three full lines land at y 100, 36 and -28, which keeps them above the
// gauge at -110.
constexpr float kFirstLineY = 100;
constexpr float kLineStep = 64;
constexpr Color kNextInk{0.294f, 0.561f, 0.345f, 1};
const TextStyle kLeft = TextStyle{}.Sized(26, 24).Aligned(plat::TextAlign::Left).OneLine();

// Builds one stat line with its present value and the value that follows it. The Next_ objects
// hang under a node of their own, so switching line.Next off hides that icon and number together
// and leaves the present ones alone.
UI_Staff_Business_Detail::Field_Line Line(GameObject& root, const std::string& name, float y) {
  UI_Staff_Business_Detail::Field_Line line;
  line.line = Node(root, name, {0, y, 0});
  line.Text = Label(*line.line, name + "_Text", "", {kLabelX, 0, 0}, kLineLabel, kLeft);
  line.Icon = Image(*line.line, name + "_Icon", "Icon_Time", {0, 0, 0}, kLineIcon);
  line.Value_Text = Label(*line.line, name + "_Value_Text", "", {60, 0, 0}, kLineValue, kLeft);
  line.Next = Node(*line.line, "Next_" + name);
  line.Next_Icon = Image(*line.Next, "Next_" + name + "_Icon", "Icon_Time", {kNextIconX, 0, 0}, kLineIcon);
  line.Next_Value_Text =
      Label(*line.Next, "Next_" + name + "_Value_Text", "", {kNextValueX, 0, 0}, kLineValue, kLeft.Inked(kNextInk));
  return line;
}

// An apple price beside its icon.
GameObject* Price(GameObject& parent, const std::string& name, float y) {
  Image(parent, name + "_Icon", "Icon_Apple", {-70, y, 0}, {48, 48});
  return Label(parent, name, "", {30, y, 0}, {160, 48}, kLeft);
}
}  // namespace

void RegisterStaffBusinessDetail(plat::Runtime& rt) {
  rt.popups().Register(UI_Staff_Business_Detail::kPopup, [](GameObject& root) {
    Frame(root, kPanel, "Popup_Business_Title");
    // Added before the buttons are made, because their handlers keep this raw pointer; they rely
    // on the component living as long as the buttons under the same root.
    auto* detail = root.AddComponent<UI_Staff_Business_Detail>();
    detail->Sprite_Business_Icon = {"Item_Apple_Pile", "Promote_Marker", "Behaviour_Massage", "Item_Trash", "Icon_Wig"};
    detail->Sprite_Working_Icon = "Effect_Zzz";
    detail->Sprite_Value_Icon = {"Icon_Time", "Icon_Honor"};

    detail->Field_Icon = Image(root, "Field_Icon", "Business_Staff_0", {-180, 300, 0}, {200, 200});
    detail->Business_Icon = Image(root, "Business_Icon", "Effect_Zzz", {-100, 225, 0}, {64, 64});
    detail->Field_Name = Label(root, "Field_Name", "", {105, 355, 0}, {360, 50}, TextStyle{}.Sized(30, 28));
    detail->Field_Content = Label(root, "Field_Content", "", {105, 260, 0}, {360, 130}, TextStyle{}.Sized(22, 20));
    // The first stat has neither an icon nor a following value, so it is two loose labels instead
    // of a Line.
    detail->Field_01_Text = Label(root, "Field_01_Text", "", {kLabelX, 160, 0}, kLineLabel, kLeft);
    detail->Field_01_Value_Text = Label(root, "Field_01_Value_Text", "", {60, 160, 0}, kLineValue, kLeft);
    detail->Field_02 = Line(root, "Field_02", kFirstLineY);
    detail->Field_03 = Line(root, "Field_03", kFirstLineY - kLineStep);
    detail->Field_04 = Line(root, "Field_04", kFirstLineY - 2 * kLineStep);

    // The gauge stays when the level-up group goes at the top level: it then shows full.
    detail->Field_Upgrade_Gauge = Gauge(root, "Field_Upgrade_Gauge", {0, -110, 0}, {440, 40}, 0);
    detail->Field_Upgrade_RemainTime =
        Label(root, "Field_Upgrade_RemainTime", "", {0, -110, 0}, {420, 36}, TextStyle{}.Sized(22, 22));

    // This group and Field_Upgrade sit on the same spot, so their prices and buttons would overlap
    // if both were active. Offsets add up: Btn_Employ lands at -190 - 95 = -285.
    detail->Field_Employee = Node(root, "Field_Employee", {0, -190, 0});
    detail->Field_Employee_Price = Price(*detail->Field_Employee, "Field_Employee_Price", 0);
    TextButton(*detail->Field_Employee, "Btn_Employ", "Popup_Business_Button_Employ", {0, -95, 0}, kButton, kPositive,
               [detail] { detail->Buy_BusinessStaff(); });
    detail->Field_Employee->SetActive(false);

    detail->Field_Upgrade = Node(root, "Field_Upgrade", {0, -190, 0});
    detail->Field_Upgrade_Price = Price(*detail->Field_Upgrade, "Field_Upgrade_Price", 0);
    TextButton(*detail->Field_Upgrade, "Btn_Upgrade", "Popup_Business_Button_Upgrade", {-135, -95, 0}, kButton,
               kPositive, [detail] { detail->Upgrade_BusiniessStaff(); });
    // The video button has its own switch inside the upgrade group: it shows only while both
    // Field_Upgrade and AD_Object are active, so an upgrade can be offered without it.
    detail->AD_Object = TextButton(*detail->Field_Upgrade, "AD_Object", "Popup_Business_Button_Ad", {135, -95, 0},
                                   kButton, kNeutral, [detail] { detail->View_Ad(); });
    Image(*Inside(*detail->AD_Object, "AD_Video"), "Icon_Video", "Icon_Video", {-118, 30, 0}, {44, 44});
    detail->AD_Object->SetActive(false);
    detail->Field_Upgrade->SetActive(false);

    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", {0, -430, 0}, kButton, kNegative,
               [] { plat::Runtime::Current().popups().Hide(UI_Staff_Business_Detail::kPopup); });
  });
}
