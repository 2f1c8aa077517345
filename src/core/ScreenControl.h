#pragma once
// The room the camera shows and the moves between rooms: swipes (gated) and
// direct jumps, the arrows that point at further rooms, and the tutorial's
// cues on arriving in the rest room or coming back from it.
#include <string>

#include "platform/singleton.h"

class ScreenControl : public plat::SceneSingleton<ScreenControl> {
 public:
  static constexpr int kMassageRoom = 0;
  static constexpr int kRestRoom = 1;
  static constexpr int kHairRoom = 2;
  static constexpr int kWaterPark = 3;
  static constexpr double kSwipeSeconds = 0.4;
  static constexpr double kJumpSeconds = 0.35;
  static constexpr int kTutorialSkillDialogue = 130;

  // The camera's world x for each room.
  static float Room_X(int room);

  bool Cheat_Pool = false;
  plat::GameObject* cam = nullptr;
  int Room_Num = kMassageRoom;
  std::string SwipeDirection;
  plat::GameObject* Left_Arrow = nullptr;
  plat::GameObject* Right_Arrow = nullptr;

  void Swipe_Direction(const std::string& dir);
  void Room_Swipe();
  void SwipeToMassage();
  void SwipeToRestroom();
  void SwipeToHair();
  void Check_Tutorial();
  void Check_Tutorial_Complete();

 private:
  enum class Arrival { Nothing, RestRoom, BackFromRestRoom };
  void Move_To(int room, double seconds, Arrival arrival);
  void Set_Arrows(bool left, bool right);
  void Accept_Swipe(const std::string& dir);
};
