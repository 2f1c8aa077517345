#pragma once
// A piece of trash on the floor; cleaned by a tap or by the cleaning staff.
#include "platform/object.h"

class Data_Trash : public plat::Behaviour {
 public:
  static constexpr int kSoundCleaning = 8;
  static constexpr int kDetectiveTrioType = 5;
  static constexpr int kReportDetectiveTrio = 34;
  static constexpr int kQuestCleaning = 7;

  int trash_type = 0;  // the position of its sprite in the item manager's trash sprites

  void Awake() override;
  void Clean_Trash();
  void GetReport_DetectiveTrio();
};
