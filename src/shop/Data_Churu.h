#pragma once
// A churu that a served guest dropped on the floor.
#include <string>

#include "shop/Pickup_Flight.h"

class Data_Churu : public Pickup_Flight {
 public:
  int id = 0;
  int Table_Num = 0;
  std::string room;  // "Massage" or "Hair_Cut"
  int value = 1;

 protected:
  plat::GameObject* Icon() const override;
  plat::GameObject* Panel() const override;
  void Collect_Group() override;
  void Credit_Group() override;
  void Credit_All() override;
  void On_Group_Flight() override;
};
