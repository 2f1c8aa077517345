/*
 * Builds the cloud save popup, with the honor and date of the cloud data, a status text and the
 * buttons that act on it. The builder hands its labels and buttons to a UI_Popup_CloudData
 * component, and the action buttons call back into that component. It leaves the popup in a
 * waiting state: the values show a dash, upload is disabled and the two choice buttons are hidden.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "services/UI_Popup_CloudData.h"

using namespace widgets;
using namespace popup_layout;

void RegisterCloudData(plat::Runtime& rt) {
  rt.popups().Register(UI_Popup_CloudData::kPopup, [](GameObject& root) {
    constexpr Size kPanel{600, 600};
    Frame(root, kPanel, "Popup_CloudData_Title");
    auto* cloud = root.AddComponent<UI_Popup_CloudData>();
    const TextStyle left = TextStyle{}.Sized(26, 24).Aligned(plat::TextAlign::Left);
    const TextStyle right = TextStyle{}.Sized(28, 26).Aligned(plat::TextAlign::Right);
    Image(root, "Icon_Cloud", "Icon_Cloud", {0, 170, 0}, {96, 96});
    Text(root, "Label_Honor", "Popup_CloudData_Honor", {-110, 90, 0}, {300, 44}, left);
    Image(root, "Icon_Honor", "Icon_Honor", {90, 90, 0}, {40, 40});
    cloud->T_Cloud_Honor = Label(root, "T_Cloud_Honor", "-", {190, 90, 0}, {140, 44}, right);
    Text(root, "Label_Date", "Popup_CloudData_Date", {-170, 35, 0}, {180, 44}, left);
    cloud->T_Cloud_Date = Label(root, "T_Cloud_Date", "-", {90, 35, 0}, {340, 44}, right);
    cloud->T_Upload =
        Text(root, "T_Upload", "Popup_Upload_Button_04", {0, -45, 0}, {520, 80}, TextStyle{}.Sized(24, 22));
    // Index 0 is the usable look and index 1 the disabled one. The list must be filled before
    // index 1 is read below.
    cloud->sprite_Upload = {"Popup_Button_Positive", "Popup_Button_Passed"};
    cloud->Btn_Upload = TextButton(root, "Btn_Upload", "Popup_CloudData_Button_Upload", {0, -140, 0}, kWideButton,
                                   kPositive, [cloud] { cloud->Upload_CloudData(); });
    // The click state and the picture are set separately, so code that enables the button has to
    // change both.
    cloud->Btn_Upload->button->interactable = false;
    cloud->Btn_Upload->image->sprite = cloud->sprite_Upload[1];
    // The two choices share the upload button's row, at x -140 and 140 around its 0, so the pair
    // is meant to replace that button, not to join it.
    cloud->Btn_KeepDevice = TextButton(root, "Btn_KeepDevice", "Popup_CloudData_Button_KeepDevice", {-140, -140, 0},
                                       kWideButton, kNegative, [cloud] { cloud->Keep_Device(); });
    cloud->Btn_TakeCloud = TextButton(root, "Btn_TakeCloud", "Popup_CloudData_Button_TakeCloud", {140, -140, 0},
                                      kWideButton, kPositive, [cloud] { cloud->Take_Cloud(); });
    cloud->Btn_KeepDevice->SetActive(false);
    cloud->Btn_TakeCloud->SetActive(false);
    TextButton(root, "Btn_Close", "Popup_Common_Button_Close", {0, -240, 0}, kButton, kNeutral,
               [] { plat::Runtime::Current().popups().Hide(UI_Popup_CloudData::kPopup); });
  });
}
