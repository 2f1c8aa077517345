/*
 * Registers the detail popups of the massage and hair staff from one template, which differ in
 * component type, popup id and the icon of the third stat. The builder stores the labels, icons
 * and groups it makes in the component's fields, and the training, dismiss and instant-rest
 * buttons call that component. The resting group starts hidden while the training and dismiss
 * groups are left on, so a fresh panel shows a member who is not resting.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "app/common/popups/staff_popups.h"
#include "platform/popup.h"
#include "screens/UI_Staff_Detail.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr Size kDetailPanel{640, 1000};
// Rows count from 1, so the stats sit at y -15, -75 and -135, and Field_04_Text follows at -200.
constexpr float kStatLabelX = -150, kStatFirstY = -15, kStatStep = 60;
constexpr Size kStatLabel{260, 44}, kStatIcon{40, 40}, kStatValue{150, 44};
constexpr float kButtonsY = -330;
const TextStyle kLeft = TextStyle{}.Aligned(plat::TextAlign::Left).OneLine();

// One stat line: a label, an icon and a value, placed by the detail after the label's width.
template <typename Detail>
void Stat(GameObject& root, int line, const std::string& icon, plat::GameObject*& label, plat::GameObject*& picture,
          plat::GameObject*& value) {
  // The three pointers are references to the component's own fields, so the assignments below fill
  // the component directly. The icon and value both start at x 0 and overlap until they are
  // placed.
  const std::string n = "Field_0" + std::to_string(line);
  const float y = kStatFirstY - kStatStep * float(line - 1);
  label = Label(root, n + "_Text", "", {kStatLabelX, y, 0}, kStatLabel, kLeft);
  picture = Image(root, n + "_Icon", icon, {0, y, 0}, kStatIcon);
  value = Label(root, n + "_Value_Text", "", {0, y, 0}, kStatValue, kLeft);
}

// Detail is matched by member names alone: a new type must offer the same fields as well as
// Btn_Training, Staff_Fired and Rest_Decrease, or the template does not compile.
template <typename Detail>
void Register_Detail(plat::Runtime& rt, const char* popup, const std::string& thirdIcon) {
  // The capture copies thirdIcon, which matters because the caller's string is a temporary that
  // ends with the registration call. For popup it copies only the pointer, so the id's characters
  // must outlive the builder.
  rt.popups().Register(popup, [popup, thirdIcon](GameObject& root) {
    Frame(root, kDetailPanel, "Popup_Staff_Detail_Title");
    auto* detail = root.AddComponent<Detail>();
    detail->Field_Icon = Image(root, "Field_Icon", "", {0, 300, 0}, {200, 200});
    detail->Field_Name = Label(root, "Field_Name", "", {0, 172, 0}, {560, 50}, TextStyle{}.Sized(30, 28).OneLine());
    detail->Field_Content = Label(root, "Field_Content", "", {0, 110, 0}, {560, 76}, TextStyle{}.Sized(22, 20));
    detail->Field_Tired = Gauge(root, "Field_Tired", {0, 50, 0}, {400, 24}, 0);
    detail->Field_Tired_Rest = Image(root, "Field_Tired_Rest", "Effect_Zzz", {235, 50, 0}, {44, 44});
    Stat<Detail>(root, 1, "Icon_Time", detail->Field_01_Text, detail->Field_01_Icon, detail->Field_01_Value_Text);
    Stat<Detail>(root, 2, "Icon_Apple", detail->Field_02_Text, detail->Field_02_Icon, detail->Field_02_Value_Text);
    Stat<Detail>(root, 3, thirdIcon, detail->Field_03_Text, detail->Field_03_Icon, detail->Field_03_Value_Text);
    detail->Field_04_Text = Label(root, "Field_04_Text", "", {0, -200, 0}, {560, 44});

    detail->Field_Upgrade = Node(root, "Field_Upgrade");
    GameObject* train = Button(*detail->Field_Upgrade, "Btn_Training", {-140, kButtonsY, 0}, {250, 84},
                               kPositive.sprite, [detail] { detail->Btn_Training(); });
    // Its word, then what it costs: "Train (churu) 50".
    GameObject* face = Inside(*train, "Face");
    // The three parts fill the 250 wide plate side by side: the word spans -117 to 1, the icon 6
    // to 46 and the price 46 to 114. A wider part would run into its neighbour.
    Text(*face, "Text_Training", "Popup_Staff_Button_Training", {-58, 0, 0}, {118, 60}, OnPlate(kPositive).OneLine());
    Image(*face, "Icon_Churu", "Icon_Churu", {26, 0, 0}, {40, 40});
    detail->Traning_Price_Text =
        Label(*face, "Traning_Price_Text", "", {80, 0, 0}, {68, 60}, OnPlate(kPositive).OneLine());
    detail->Field_Fired = Node(root, "Field_Fired");
    TextButton(*detail->Field_Fired, "Btn_Dismiss", "Popup_Staff_Button_Dismiss", {140, kButtonsY, 0}, {250, 84},
               kNegative, [detail] { detail->Staff_Fired(); });

    // The rest button is 320 wide and centred at the height of the training and dismiss buttons,
    // so it would cover parts of both if the groups were shown together.
    detail->Field_Rest = Node(root, "Field_Rest");
    Text(*detail->Field_Rest, "Text_Resting", "Popup_Staff_Resting", {-120, -215, 0}, {220, 44});
    detail->Field_Rest_Time = Label(*detail->Field_Rest, "Field_Rest_Time", "", {110, -215, 0}, {220, 44});
    detail->AD_Object = Button(*detail->Field_Rest, "Btn_InstantRest", {0, kButtonsY, 0}, {320, 84}, kPositive.sprite,
                               [detail] { detail->Rest_Decrease(); });
    GameObject* ad = Inside(*detail->AD_Object, "Face");
    Image(*ad, "Icon_Video", "Icon_Video", {-115, 0, 0}, {48, 48});
    Text(*ad, "Text_InstantRest", "Popup_Staff_Button_InstantRest", {25, 0, 0}, {220, 60},
         OnPlate(kPositive).OneLine());
    // The video button is switched apart from its group, so the remaining rest time can be shown
    // without offering the shortcut.
    detail->AD_Object->SetActive(false);
    detail->Field_Rest->SetActive(false);

    TextButton(root, "Button_Close", "Popup_Common_Button_Close", {0, -430, 0}, kButton, kNeutral,
               [popup] { plat::Runtime::Current().popups().Hide(popup); });
  });
}
}  // namespace

void RegisterStaffDetails(plat::Runtime& rt) {
  Register_Detail<UI_Staff_Massage_Detail>(rt, MassageStaffKind::kDetailPopup, "Icon_Honor");
  Register_Detail<UI_Staff_Hair_Detail>(rt, HairStaffKind::kDetailPopup, "Icon_Wool");
}
