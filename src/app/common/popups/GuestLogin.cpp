/*
 * Registers a builder that lays down the message panel, then adds the component that does the
 * work, then two buttons that forward clicks to it. The handlers hold a raw pointer, so the
 * component must live as long as the buttons.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "services/TitlePopup_GuestLogin.h"

using namespace widgets;
using namespace popup_layout;

void RegisterGuestLogin(plat::Runtime& rt) {
  rt.popups().Register("UI-TitlePopup_GuestLogin", [](GameObject& root) {
    MessagePanel(root, "Popup_GuestLogin_Title", "Popup_GuestLogin_Content_00");
    auto* popup = root.AddComponent<TitlePopup_GuestLogin>();
    TextButton(root, "Button_Confirm", "Popup_GuestLogin_Button_00", ButtonAt(-1), kButton, kPositive,
               [popup] { popup->Guest_Login(); });
    TextButton(root, "Button_Close", "Popup_GuestLogin_Button_01", ButtonAt(1), kButton, kNegative,
               [popup] { popup->GuestLogin_Close(); });
  });
}
