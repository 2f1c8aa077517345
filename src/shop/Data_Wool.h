#pragma once
// Wool that a guest dropped after a haircut.
#include <string>

#include "shop/Pickup_Flight.h"

class Data_Wool : public Pickup_Flight {
 public:
  int id = 0;
  int Table_Num = 0;
  std::string room;  // set by the dropper, not used by the wool
  int value = 0;

 protected:
  plat::GameObject* Icon() const override;
  plat::GameObject* Panel() const override;
  void Collect_Group() override;
  void Credit_Group() override;
  void Credit_All() override;
};
