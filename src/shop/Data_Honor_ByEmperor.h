#pragma once
// Honor the emperor guest dropped. Collected with every other emperor honor,
// or by the honor collect-all.
#include "shop/Pickup_Flight.h"

class Data_Honor_ByEmperor : public Pickup_Flight {
 public:
  double value = 0;
  bool inCollectAll = false;  // set by the collector: whose arrival the item numbered 0 runs

 protected:
  plat::GameObject* Icon() const override;
  plat::GameObject* Panel() const override;
  void Credit_All() override;
  void Collect_Group() override;
  bool CollectsOnRelease() const override { return true; }
};
