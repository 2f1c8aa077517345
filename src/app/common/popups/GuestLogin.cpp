#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "services/TitlePopup_GuestLogin.h"

using namespace widgets;
using namespace popup_layout;

void RegisterGuestLogin(plat::Runtime& rt) {
  rt.popups().Register("UI-TitlePopup_GuestLogin", [](GameObject& root) {
    Frame(root, kSmallPanel, "Popup_GuestLogin_Title");
    Text(root, "Label_Message", "Popup_GuestLogin_Content_00", kMessage, kMessageBox);
    auto* popup = root.AddComponent<TitlePopup_GuestLogin>();
    TextButton(root, "Button_Confirm", "Popup_GuestLogin_Button_00", {-kButtonGap / 2, kButtonRowY, 0}, kButton,
               kPositive, [popup] { popup->Guest_Login(); });
    TextButton(root, "Button_Close", "Popup_GuestLogin_Button_01", {kButtonGap / 2, kButtonRowY, 0}, kButton,
               kNegative, [popup] { popup->GuestLogin_Close(); });
  });
}
