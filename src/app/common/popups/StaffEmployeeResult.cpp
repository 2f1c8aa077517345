/*
 * Registers the card that presents a newly hired staff member: portrait, name, type and
 * description, with buttons to pick, repick or share. The texts start empty and the portrait is a
 * placeholder until the component fills them. None of the buttons hides the popup here; each only
 * calls the component.
 */
#include "app/common/popups/hire_screens.h"
#include "app/common/popups/popup_layout.h"
#include "platform/popup.h"
#include "screens/UI_Staff_Employee_Result.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr Size kPanel{600, 800};
constexpr float kBadgeSize = 96;
}  // namespace

void RegisterStaffEmployeeResult(plat::Runtime& rt) {
  rt.popups().Register(UI_Staff_Employee_Result::kPopup, [](GameObject& root) {
    Frame(root, kPanel, "Popup_Employee_Result_Title");
    auto* card = root.AddComponent<UI_Staff_Employee_Result>();
    card->UI = &root;
    card->Employee_Staff = Image(root, "Employee_Staff", "Massage_Staff_Portrait_0", {0, 190, 0}, {260, 260});
    // The portrait reaches x 130 and y 320, so a badge centred at 120, 290 sits on its upper right
    // corner.
    card->UI_New = Image(root, "UI_New", "Badge", {120, 290, 0}, {kBadgeSize, kBadgeSize});
    // The word is written out here, whereas the card's buttons are given string keys. It hangs
    // inside the badge, so hiding UI_New hides it too.
    Label(*Inside(*card->UI_New, "UI_New_Text"), "Text_New", "NEW", {}, {kBadgeSize, 40},
          TextStyle{}.Sized(24, 24).Inked(kWhite));
    card->UI_New->SetActive(false);
    card->T_Name = Label(root, "T_Name", "", {0, 20, 0}, {520, 50}, TextStyle{}.Sized(30, 28));
    card->T_Type = Label(root, "T_Type", "", {0, -35, 0}, {520, 44});
    card->Content = Label(root, "Content", "", {0, -115, 0}, {520, 96}, TextStyle{}.Sized(24, 22));
    TextButton(root, "Btn_Pick", "Popup_Employee_Result_Button_Pick", {-135, -240, 0}, kButton, kPositive,
               [card] { card->Employee_Pick(); });
    GameObject* repick = TextButton(root, "Btn_Repick", "Popup_Employee_Result_Button_Repick", {135, -240, 0}, kButton,
                                    kNeutral, [card] { card->Employee_Repick(); });
    Image(*Inside(*repick, "Repick_Video"), "Icon_Video", "Icon_Video", {-118, 30, 0}, {44, 44});
    TextButton(root, "Btn_Share", "Popup_Employee_Result_Button_Share", {0, -335, 0}, kButton, kNeutral,
               [card] { card->Share(); });
  });
}
