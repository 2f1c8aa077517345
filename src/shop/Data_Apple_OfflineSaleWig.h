#pragma once
// A pile of apples from wig sales made while the game was closed.
#include "shop/Pickup_Flight.h"

class Data_Apple_OfflineSaleWig : public Pickup_Flight {
 public:
  int value = 0;

 protected:
  plat::GameObject* Icon() const override;
  plat::GameObject* Panel() const override;
  void Credit_All() override;
  void Collect_Group() override;
};
