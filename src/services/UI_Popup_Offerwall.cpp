#include "services/UI_Popup_Offerwall.h"

#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "services/TapJoyOfferwall.h"

void UI_Popup_Offerwall::Open_Offerwall() {
  if (SoundManager::instance) SoundManager::instance->SFX_Sound(0);
  if (TapJoyOfferwall::instance) TapJoyOfferwall::instance->ShowOfferwall();
  plat::Runtime::Current().popups().Hide(TapJoyOfferwall::kOfferPopup);
}

void UI_Popup_Offerwall::Close() {
  if (SoundManager::instance) SoundManager::instance->SFX_Sound(0);
  plat::Runtime::Current().popups().Hide(TapJoyOfferwall::kOfferPopup);
}
