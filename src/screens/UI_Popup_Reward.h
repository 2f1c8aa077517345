#pragma once
// What the counter's and the train's reward popups share: a button that takes
// the reward and one that doubles it after a rewarded video.
#include <functional>

#include "platform/object.h"
#include "services/ADManager.h"

class UI_Popup_Reward : public plat::Behaviour {
 public:
  plat::GameObject* Btn_Reward = nullptr;
  plat::GameObject* Btn_ADReward = nullptr;

  void Set_Buttons(bool interactable);

 protected:
  // Asks for the video with both buttons held. A request that has not paid by
  // the next step (no video, or one left before its end) gives the buttons
  // back, so the reward stays there to take.
  void Ask_Video(ADType placement, std::function<void()> grant = {});
};
