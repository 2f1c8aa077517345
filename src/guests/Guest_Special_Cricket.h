#pragma once
#include "platform/singleton.h"

// The night visitor.
class Guest_Special_Cricket : public plat::SceneSingleton<Guest_Special_Cricket> {
 public:
  void Exit_Special_Guest();
};
