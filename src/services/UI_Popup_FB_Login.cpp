/*
 * Starts the social login and hides the popup named in `popup` without waiting for the login's
 * result.
 */
#include "services/UI_Popup_FB_Login.h"

#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "services/PlayfabFacebookAuth.h"

void UI_Popup_FB_Login::FB_Connect() {
  SoundManager::Play(SoundManager::Touch);
  if (PlayfabFacebookAuth::instance) PlayfabFacebookAuth::instance->OnFacebookLogin();
  plat::Runtime::Current().popups().Hide(popup);
}
