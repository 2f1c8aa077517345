#pragma once
// The space rabbit's quiz: after a 3 s countdown a picture is shown and flies
// aside, and the player has 5 s to pick the one of three shuffled answers that
// names it. Each showing of the popup is one turn.
#include <string>
#include <vector>

#include "platform/object.h"

class UI_Minigame_SpaceRabbit : public plat::Behaviour {
 public:
  static constexpr const char* kPopup = "UI-Popup_Minigame_Sapcerabbit";
  static constexpr float kCountdownSeconds = 3;
  static constexpr float kAnswerSeconds = 5;
  static constexpr double kFlySeconds = 0.4;
  static constexpr double kGrowSeconds = 0.35;
  static constexpr float kAsideX = 300;
  static constexpr float kAnswerY = -370;
  static constexpr float kAnswerX[3] = {-190, 0, 190};
  static constexpr int kAnswers = 3;
  static constexpr int kTimeUp = -1;
  static constexpr int kSoundTouch = 0, kSoundMove = 12, kSoundCountdown = 13;

  float countTime = 0;
  plat::GameObject* Minigame_Countdown = nullptr;
  plat::GameObject* Quiz_Image = nullptr;
  int Quiz_Answer = 0;
  std::vector<plat::GameObject*> Answer_Btn;      // each bound to its own number; reordered by the shuffle
  std::vector<plat::GameObject*> Answer_Caption;  // by number, the name each button says
  bool isGame = false;

  void Prepare_Minigame();
  void Start_Minigame();
  void Answer_Time();
  void ShuffleBtns();
  void Select_Answer(int answer);
  void Cancle_Game();
  void FixedUpdate() override;

 private:
  void Show_Countdown(bool shown);
  bool answered_ = false;
  int shownSeconds_ = -1;
};
