#pragma once
// Honor that a resting staff member's cushion dropped.
#include "shop/Pickup_Flight.h"

class Data_Honor : public Pickup_Flight {
 public:
  int id = 0;         // the cushion's number
  int Table_Num = 0;  // the honor slot
  double value = 0;

 protected:
  plat::GameObject* Icon() const override;
  plat::GameObject* Panel() const override;
  void Collect_Group() override;
  void Credit_Group() override;
  void Credit_All() override;
};
