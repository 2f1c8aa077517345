#pragma once
#include "platform/singleton.h"

// The room on screen and the swipes between rooms.
class ScreenControl : public plat::SceneSingleton<ScreenControl> {
 public:
  int Room_Num = 0;  // 0 massage room, 1 rest room, 2 hair room, 3 water park
};
