#pragma once
#include "platform/object.h"

// The wig sale stand, which also sells while the game is closed.
class Data_Hair_SaleStand : public plat::Behaviour {
 public:
  void Check_OfflineSale();
};
