#pragma once
// The train adventure's reward: apples, churu or wool by what the train
// brought back and how many trains are owned, or twice that after a video.
#include <memory>
#include <string>
#include <vector>

#include "screens/UI_Popup_Reward.h"

class UI_Popup_Train_Adventure : public UI_Popup_Reward {
 public:
  static constexpr const char* kPopup = "UI-Popup_Train_Adventure";
  static constexpr int kApplesPerHonor = 20;
  static constexpr int kChuruPerTrain = 200;
  static constexpr int kWoolPerTrain = 50;
  static inline UI_Popup_Train_Adventure* instance = nullptr;

  // What this showing offers; the video's grant holds it too, so that one of
  // the two pays, once, and only while the train's reward still waits.
  struct Offer {
    int kind = 0;  // 1 apples, 2 churu, 3 wool
    int value = 0;
    bool settled = false;
  };

  int reward_value = 0;
  plat::GameObject* Reward_value_Text = nullptr;
  plat::GameObject* Reward_Image = nullptr;
  std::vector<std::string> Reward_Image_Sprites;  // by kind - 1
  std::vector<plat::GameObject*> Reward_Icons;
  std::vector<std::string> Reward_Icon_Sprites;  // by kind - 1

  void Awake() override;
  void OnDestroy() override;

  void Show_TrainReward();
  void Get_TrainReward();
  void Get_TrainReward_To_Ad();
  void Ad_Complete();

  // Trains owned (bought, equipped or not).
  static int Owned_Trains();

 private:
  // Pays `value` of the offer's kind if the offer is open and the reward still waits.
  static bool Pay(Offer& offer, int value);
  // The video's grant: twice the offer, and the popup closed if it is still up.
  static void Pay_Doubled(Offer& offer);
  std::shared_ptr<Offer> offer_ = std::make_shared<Offer>();
  bool duplicate_ = false;
};
