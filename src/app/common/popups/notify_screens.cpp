/*
 * Registers three popups with fixed texts: the guest login question, the login failure notice and
 * the ranking menu. Their close buttons hide the popup by the name it was registered under, while
 * the other buttons call the login service or the menu component on the popup's root.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "services/_FBRANK_FACEBOOKAUTH.h"
#include "services/_FBRANK_SCENES.h"

using namespace widgets;
using namespace popup_layout;

namespace {
// The prototype loads no text table: its popups carry fixed developer texts.
void Notice(GameObject& root, const std::string& title, const std::string& message) {
  // The title goes in as the fourth argument, as plain text, where MessagePanel passes a text key
  // as the third.
  Frame(root, kSmallPanel, {}, title);
  Label(root, "Label_Message", message, kMessage, kMessageBox);
}

// Fetches the current runtime at the moment of the click, so the button callbacks need not capture
// one.
void Hide(const char* popup) { plat::Runtime::Current().popups().Hide(popup); }

void Guest_Login() {
  // Hiding comes first and does not depend on the login service: with no instance the popup still
  // closes and no login is started.
  Hide(_FBRANK_TITLESCENE::kGuestLoginPopup);
  if (_FBRANK_FACEBOOKAUTH::instance) _FBRANK_FACEBOOKAUTH::instance->OnGuestLogin();
}
}  // namespace

void RegisterNotifyScreens(plat::Runtime& rt) {
  rt.popups().Register(_FBRANK_TITLESCENE::kGuestLoginPopup, [](GameObject& root) {
    Notice(root, "Guest login", "Try the ranking as a guest of this device?");
    LabelButton(root, "Button_Confirm", "Log in", ButtonAt(-1), kButton, kPositive, Guest_Login);
    LabelButton(root, "Button_Close", "Cancel", ButtonAt(1), kButton, kNegative,
                [] { Hide(_FBRANK_TITLESCENE::kGuestLoginPopup); });
  });
  // This name is written out again in the button's Hide call; the two must stay the same or OK
  // will not close this popup.
  rt.popups().Register("UI-TitlePopup_LoginFailed", [](GameObject& root) {
    Notice(root, "Login failed", "The login did not go through.");
    LabelButton(root, "Button_Close", "OK", ButtonAt(0), kButton, kNeutral, [] { Hide("UI-TitlePopup_LoginFailed"); });
  });
  rt.popups().Register(_FBRANK_MAIN::kMenuPopup, [](GameObject& root) {
    Frame(root, kSmallPanel, {}, "Ranking prototype");
    // The component must be added before the buttons, whose callbacks capture its pointer.
    auto* menu = root.AddComponent<_FBRANK_MENU>();
    LabelButton(root, "Btn_Rank", "Submit and rank", {0, 60, 0}, kWideButton, kPositive, [menu] { menu->UI_Rank(); });
    LabelButton(root, "Btn_FB_Login", "Social login", ButtonAt(-1), kButton, kNeutral,
                [menu] { menu->Show_FB_Login(); });
    LabelButton(root, "Button_Close", "Close", ButtonAt(1), kButton, kNegative, [] { Hide(_FBRANK_MAIN::kMenuPopup); });
  });
}
