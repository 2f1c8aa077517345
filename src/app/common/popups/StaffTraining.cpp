/*
 * Registers the training confirm popup for massage and hair staff from one template, with a
 * message, a toggle, a confirm button and a close button. The toggle and the confirm go to the
 * component, while closing hides the popup by its id.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "app/common/popups/staff_popups.h"
#include "platform/popup.h"
#include "screens/UI_Staff_Training.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr Size kPanel{600, 460};

template <typename Confirm>
void Register_Confirm(plat::Runtime& rt, const char* popup) {
  rt.popups().Register(popup, [popup](GameObject& root) {
    Frame(root, kPanel, "Popup_Staff_Training_Title");
    auto* confirm = root.AddComponent<Confirm>();
    Text(root, "Label_Message", "Popup_Staff_Training_Message", {0, 85, 0}, {520, 110});
    // The switch starts with its off picture, and the component keeps the object so that it can
    // change it. Any starting state other than off has to be applied by the component.
    confirm->Toggle =
        Button(root, "Toggle", {-170, -20, 0}, {96, 52}, "Switch_Off", [confirm] { confirm->IsToggle(); });
    Text(root, "Text_Toggle", "Popup_Staff_Training_Toggle", {50, -20, 0}, {300, 44},
         TextStyle{}.Aligned(plat::TextAlign::Left).OneLine());
    TextButton(root, "Btn_Confirm", "Popup_Staff_Training_Button_Confirm", {-125, -140, 0}, kButton, kPositive,
               [confirm] { confirm->Training_Confirm(); });
    TextButton(root, "Button_Close", "Popup_Common_Button_Close", {125, -140, 0}, kButton, kNegative,
               [popup] { plat::Runtime::Current().popups().Hide(popup); });
  });
}
}  // namespace

void RegisterStaffTraining(plat::Runtime& rt) {
  Register_Confirm<UI_Staff_Massage_Training>(rt, MassageStaffKind::kTrainingPopup);
  Register_Confirm<UI_Staff_Hair_Training>(rt, HairStaffKind::kTrainingPopup);
}
