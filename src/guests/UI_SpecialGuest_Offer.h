#pragma once
// The offer popup of a special guest: a watched video buys what the guest
// offers (the ad dispatcher grants it and closes the popup); declining sends
// the guest away at once.
#include "core/SoundManager.h"
#include "platform/object.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "services/ADManager.h"

template <typename Guest, ADType Placement>
class UI_SpecialGuest_Offer : public plat::Behaviour {
 public:
  static constexpr int kSoundTouch = 0;

 protected:
  void Watch() {
    Sound();
    if (ADManager::instance) ADManager::instance->ViewAD(Placement);
  }
  void Decline() {
    Sound();
    if (Guest::instance) Guest::instance->Exit_Special_Guest();
    plat::Runtime::Current().popups().Hide(Guest::kPopup);
  }

 private:
  static void Sound() {
    if (SoundManager::instance) SoundManager::instance->SFX_Sound(kSoundTouch);
  }
};
