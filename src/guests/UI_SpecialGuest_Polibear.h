#pragma once
#include "guests/Guest_Special_Polibear.h"
#include "guests/UI_SpecialGuest_Offer.h"

// The polar bear's offer: five minutes of guard for a video.
class UI_SpecialGuest_Polibear : public UI_SpecialGuest_Offer<Guest_Special_Polibear, ADType::Special_Polibear> {
 public:
  void Special_Polibear() { Watch(); }
  void Special_Cancle() { Decline(); }
};
