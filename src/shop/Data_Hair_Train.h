#pragma once
// The hair room's toy train: a tap at home sends it on a six-hour trip; it comes
// back with a reward of apples, churu or wool, which a tap then offers.
#include "platform/object.h"

class Data_Hair_Train : public plat::Behaviour {
 public:
  static constexpr double kTripSeconds = 21600;
  static constexpr double kDriveSeconds = 10;
  static constexpr float kAwayX = 5.5f;
  static constexpr float kScale = 0.9f;
  static constexpr int kSoundTouch = 0;
  static constexpr int kSoundTrain = 30;
  static constexpr int kRewardKinds = 3;  // 1 apples, 2 churu, 3 wool
  static constexpr const char* kRewardPopup = "UI-Popup_Train_Adventure";

  int train_id = 0;
  plat::GameObject* m_Train = nullptr;
  plat::GameObject* m_Train_Effect = nullptr;
  plat::GameObject* m_Train_Reward = nullptr;
  bool isAction = false;

  void Awake() override;

  void Action_Train();
  void Train_Adventure();
  void Train_Return();
  void Train_Arrived();
  void Train_Reset();
  // The reward popup closed with the reward still there: the train takes taps again.
  void Offer_Reward_Again();

 private:
  void Drive(float to_x, void (Data_Hair_Train::*arrival)());
  void Set_Tap_Area(bool on);
  void Release();
};
