#pragma once
// An apple that a served guest or a sold wig dropped on the floor.
#include <string>
#include <vector>

#include "shop/Pickup_Flight.h"

class Data_Apple : public Pickup_Flight {
 public:
  int id = 0;         // the drop group: the table's or chair's id, -1 for wig sales
  int image_num = 0;  // 0 plain, 1 worth a boosted amount
  std::vector<std::string> apple_sprite;
  int Table_Num = 0;
  std::string room;  // "Massage", "Hair_Cut" or "Salestand"
  int value = 0;

  void SetSprite();

 protected:
  plat::GameObject* Icon() const override;
  plat::GameObject* Panel() const override;
  void Collect_Group() override;
  void Credit_Group() override;
  void Credit_All() override;
  void On_Group_Flight() override;
};
