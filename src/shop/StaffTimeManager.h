#pragma once
#include "platform/singleton.h"

// Counts the staff's work, rest and level-up times.
class StaffTimeManager : public plat::SceneSingleton<StaffTimeManager> {
 public:
  void Initialize_Time();
};
