#pragma once
// The offerwall's offer: one button opens the offers.
#include "platform/object.h"

class UI_Popup_Offerwall : public plat::Behaviour {
 public:
  void Open_Offerwall();
  void Close();
};
