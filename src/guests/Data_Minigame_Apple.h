#pragma once
// A flying apple of the space rabbit's minigame reward, to the apple icon.
#include "core/Reward_Flight_Item.h"

class Data_Minigame_Apple : public Reward_Flight_Item {
 public:
  static constexpr float kPunch = 0.75f;
  static constexpr float kScale = 0.7f;
  void Get_Minigame_Apple();
  void Get_Minigame_Reward();
  void Place() override { Get_Minigame_Apple(); }
  void Fly() override { Get_Minigame_Reward(); }
};
