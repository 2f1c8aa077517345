#pragma once
#include "guests/Guest_Special_HumanBird.h"
#include "guests/UI_SpecialGuest_Offer.h"

// The human bird's offer: a minute of promotion for a video.
class UI_SpecialGuest_Humanbird : public UI_SpecialGuest_Offer<Guest_Special_HumanBird, ADType::Special_Humanbird> {
 public:
  void Special_Promote() { Watch(); }
  void Special_Cancle() { Decline(); }
};
