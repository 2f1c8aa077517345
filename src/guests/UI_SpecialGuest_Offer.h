#pragma once
// The offer popup of a special guest: a watched video buys what the guest
// offers (the ad dispatcher grants it and closes the popup); declining sends
// the guest away at once.
#include <string>

#include "core/SoundManager.h"
#include "platform/log.h"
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
  static void Sound() { SoundManager::Play(kSoundTouch); }
};

// The guest's tap area goes off and its offer shows. Without the offer it
// would wait for good with no way to tap it, holding a special guest's place,
// so it leaves as on a decline.
template <typename Guest>
void Show_Offer(Guest& guest) {
  guest.Set_Collider(false);
  if (plat::Runtime::Current().popups().Show(Guest::kPopup)) return;
  plat::Log::Error(std::string("No popup ") + Guest::kPopup + "; its guest leaves");
  guest.Exit_Special_Guest();
}
