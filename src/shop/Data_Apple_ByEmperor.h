#pragma once
// An apple the emperor guest dropped. Collected with every other emperor
// apple, or by the apples' collect-all.
#include <string>
#include <vector>

#include "shop/Pickup_Flight.h"

class Data_Apple_ByEmperor : public Pickup_Flight {
 public:
  int value = 0;
  int image_num = 0;
  std::vector<std::string> apple_sprite;
  bool inCollectAll = false;  // set by the collector: whose arrival the item numbered 0 runs

  void SetSprite();

 protected:
  plat::GameObject* Icon() const override;
  plat::GameObject* Panel() const override;
  void Credit_All() override;
  void Collect_Group() override;
  bool CollectsOnRelease() const override { return true; }
};
