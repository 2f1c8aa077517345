/*
 * Handles the offer popup's two buttons; opening asks TapJoyOfferwall for the offers and hides the
 * popup even when they cannot be shown.
 */
#include "services/UI_Popup_Offerwall.h"

#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "services/TapJoyOfferwall.h"

void UI_Popup_Offerwall::Open_Offerwall() {
  SoundManager::Play(SoundManager::Touch);
  if (TapJoyOfferwall::instance) TapJoyOfferwall::instance->ShowOfferwall();
  plat::Runtime::Current().popups().Hide(TapJoyOfferwall::kOfferPopup);
}

void UI_Popup_Offerwall::Close() {
  SoundManager::Play(SoundManager::Touch);
  plat::Runtime::Current().popups().Hide(TapJoyOfferwall::kOfferPopup);
}
