#pragma once
// One day of the attendance card: to come, today's, or claimed.
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

struct Data_Attend;

class UI_Item_Attendance : public plat::Behaviour {
 public:
  std::shared_ptr<Data_Attend> attendData;
  int attendNum = 0;
  bool curAttend = false;  // the day to be claimed now
  plat::GameObject* Attend_BG = nullptr;
  std::vector<std::string> Sprite_Attend_BG;  // 0 to come, 1 claimed, 2 today
  plat::GameObject* AttendCheck = nullptr;
  plat::GameObject* Apple_Icon = nullptr;  // where the reward tokens start
  plat::GameObject* Churu_Icon = nullptr;
  plat::GameObject* Apple_Value = nullptr;  // the day's apples, when it pays apples

  void Check_Attend();
};
