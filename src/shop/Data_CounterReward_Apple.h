#pragma once
// A flying apple of the counter reward: out of the counter, to the apple icon.
#include "core/Reward_Flight_Item.h"

class Data_CounterReward_Apple : public Reward_Flight_Item {
 public:
  static constexpr float kPunch = 0.75f;
  void Get_Counter_Apple();
  void Get_Counter_Reward();
  void Place() override { Get_Counter_Apple(); }
  void Fly() override { Get_Counter_Reward(); }
};
