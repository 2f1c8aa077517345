/*
 * Answers the two buttons of the guest confirmation: one starts the guest login, the other only
 * closes, and both hide the popup.
 */
#include "services/TitlePopup_GuestLogin.h"

#include "core/TitleSoundManager.h"
#include "platform/env.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "services/PlayfabFacebookAuth.h"

namespace {
void Click() {
  if (TitleSoundManager::instance) TitleSoundManager::instance->SFX_Sound();
}
}  // namespace

void TitlePopup_GuestLogin::Guest_Login() {
  Click();
  // Written before OnGuestLogin, so a login that reads this preference finds 0.
  plat::Env::Current().prefs->SetInt("GuestConnected", 0);
  if (PlayfabFacebookAuth::instance) PlayfabFacebookAuth::instance->OnGuestLogin();
  plat::Runtime::Current().popups().Hide("UI-TitlePopup_GuestLogin");
}

void TitlePopup_GuestLogin::GuestLogin_Close() {
  Click();
  plat::Runtime::Current().popups().Hide("UI-TitlePopup_GuestLogin");
}
