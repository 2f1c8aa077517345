#pragma once
// A flying item of the train adventure's reward: apples, churu or wool, out
// of the train to that resource's icon.
#include <array>
#include <string>

#include "core/Reward_Flight_Item.h"

class Data_TrainReward_Item : public Reward_Flight_Item {
 public:
  static constexpr float kScale = 0.75f;
  int reward = 0;  // 0 apples, 1 churu, 2 wool
  std::array<std::string, 3> item_sprites;
  plat::GameObject* from = nullptr;  // the train
  void Get_Train_Item();
  void Get_Train_Reward();
  void Place() override { Get_Train_Item(); }
  void Fly() override { Get_Train_Reward(); }
};
