/*
 * Registers the popups that offer a social login. The game has two of them, opened by rank or by
 * option, which share one builder and differ in popup name and message. Their connect button
 * leaves the login to a UI_Popup_FB_Login component. The ranking prototype has its own version,
 * which calls the prototype's login object directly and uses no such component.
 */
#include "app/common/popups/popup_layout.h"
#include "app/common/popups/popups.h"
#include "platform/popup.h"
#include "services/UI_Popup_FB_Login.h"
#include "services/_FBRANK_FACEBOOKAUTH.h"
#include "services/_FBRANK_SCENES.h"

using namespace widgets;
using namespace popup_layout;

namespace {
constexpr Size kPanel{600, 500};
constexpr Vec3 kIcon{0, 105, 0};
constexpr Size kIconBox{110, 110};
constexpr Vec3 kOffer{0, -5, 0};
constexpr Size kOfferBox{520, 100};
constexpr float kButtonsY = -155;

// One offer to log in with the social account; only the reason it gives differs.
void RegisterOffer(plat::Runtime& rt, const std::string& name, const std::string& offerKey) {
  // name and offerKey are references, so the builder captures them as copies; it may run after
  // this function has returned and its arguments are gone.
  rt.popups().Register(name, [name, offerKey](GameObject& root) {
    Frame(root, kPanel, "Popup_FB_Login_Title");
    auto* login = root.AddComponent<UI_Popup_FB_Login>();
    // Two popups use the same component type, so the component is told under which name its own
    // popup is registered.
    login->popup = name;
    Image(root, "Icon_Social_Friends", "Icon_Social_Friends", kIcon, kIconBox);
    Text(root, "Label_Message", offerKey, kOffer, kOfferBox);
    // The buttons sit half of kButtonGap to the left and right of the centre, which puts their
    // centres one full gap apart.
    TextButton(root, "Button_FB_Connect", "Popup_FB_Login_Button_Connect", {-kButtonGap / 2, kButtonsY, 0}, kButton,
               kPositive, [login] { login->FB_Connect(); });
    TextButton(root, "Button_Close", "Popup_Common_Button_Close", {kButtonGap / 2, kButtonsY, 0}, kButton, kNegative,
               [name] { plat::Runtime::Current().popups().Hide(name); });
  });
}
}  // namespace

void RegisterFBLogin(plat::Runtime& rt) {
  RegisterOffer(rt, UI_Popup_FB_Login::kByRank, "Popup_FB_Login_Content_Rank");
  RegisterOffer(rt, UI_Popup_FB_Login::kByOption, "Popup_FB_Login_Content_Option");
  // A login started here that does not go through says so with the title's notice.
  RegisterLoginFailed(rt);
}

// The ranking prototype loads no text table: its offer carries fixed developer texts.
void RegisterPrototypeFBLogin(plat::Runtime& rt) {
  rt.popups().Register(_FBRANK_MENU::kFBLoginPopup, [](GameObject& root) {
    Frame(root, kSmallPanel, {}, "Social login");
    Label(root, "Label_Message", "Log in with the social account to rank with friends?", kMessage, kMessageBox);
    // Shared by both buttons, so cancelling and logging in close the popup in the same way.
    auto hide = [] { plat::Runtime::Current().popups().Hide(_FBRANK_MENU::kFBLoginPopup); };
    // The popup is hidden before the login starts. If there is no login object, the click only
    // closes the popup.
    LabelButton(root, "Button_FB_Connect", "Log in", ButtonAt(-1), kButton, kPositive, [hide] {
      hide();
      if (_FBRANK_FACEBOOKAUTH::instance) _FBRANK_FACEBOOKAUTH::instance->OnFacebookLogin();
    });
    LabelButton(root, "Button_Close", "Cancel", ButtonAt(1), kButton, kNegative, hide);
  });
}
