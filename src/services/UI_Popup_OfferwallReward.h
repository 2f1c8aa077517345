#pragma once
// The offerwall's reward: shows what waits and pays it when taken.
#include "platform/object.h"

class UI_Popup_OfferwallReward : public plat::Behaviour {
 public:
  plat::GameObject* Text_RewardValue = nullptr;

  void Show_Reward();
  void Reward_Accept();
};
