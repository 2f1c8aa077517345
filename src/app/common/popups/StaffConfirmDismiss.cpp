/*
 * Registers one dismissal confirm popup per staff kind; the two buttons pass the choice to the
 * component, which does the cancelling or dismissing.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/rest_screens.h"
#include "platform/popup.h"
#include "screens/UI_Staff_Dismiss.h"

using namespace widgets;
using namespace popup_layout;

namespace {
template <typename Kind>
void Register_Confirm(plat::Runtime& rt) {
  // The popup id and the component both come from Kind, so a further kind needs its own
  // kConfirmDismissPopup. A repeated id would make two builders claim the same popup.
  rt.popups().Register(Kind::kConfirmDismissPopup, [](GameObject& root) {
    MessagePanel(root, "Popup_Staff_Dismissal_Title", "Popup_Staff_Dismissal_00");
    auto* confirm = root.AddComponent<UI_Staff_Confirm_Dismiss<Kind>>();
    TextButton(root, "Button_Cancle", "Popup_GameExit_Button_01", ButtonAt(-1), kButton, kNeutral,
               [confirm] { confirm->Cancle(); });
    TextButton(root, "Button_Confirm", "Popup_Staff_Dismissal_Button", ButtonAt(1), kButton, kNegative,
               [confirm] { confirm->Confirm_dismiss(); });
  });
}
}  // namespace

// The massage and hair confirms differ only in whom they dismiss.
void RegisterStaffConfirmDismiss(plat::Runtime& rt) {
  Register_Confirm<Massage_Staff_Kind>(rt);
  Register_Confirm<Hair_Staff_Kind>(rt);
}
