#pragma once
// The counter's payout: the apples the counter has gathered, or twice as many
// after a rewarded video (the ad dispatcher pays that one out itself).
#include "screens/UI_Popup_Reward.h"

class UI_Popup_CounterReward : public UI_Popup_Reward {
 public:
  static constexpr const char* kPopup = "UI-Popup_Confirm_Counter_Apple";

  plat::GameObject* Counter_Apple = nullptr;
  plat::GameObject* Counter_Apple_Icon = nullptr;

  void Start() override { FixedUpdate(); }
  void FixedUpdate() override;

  void Get_CounterReward();
  void Get_CounterReward_To_Ad();

 private:
  int shown_ = -1;
};
