#pragma once
// The space rabbit's two offers: its quiz, and after a first wrong answer a
// replay for a rewarded video.
#include "platform/object.h"

class UI_SpecialGuest_SpaceRabbit : public plat::Behaviour {
 public:
  static constexpr int kAchievementMinigame = 2;
  static constexpr int kDailyMinigame = 3;
  void Special_Minigame();
  void Special_Cancle();
};

class UI_SpecialGuest_SpaceRabbitToAd : public plat::Behaviour {
 public:
  void Special_Minigame();
  void Special_Cancle();
};
