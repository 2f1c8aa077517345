#pragma once
#include "platform/singleton.h"

// Holds the spotlight that the night visitor switches on and off.
class NightManager : public plat::SceneSingleton<NightManager> {
 public:
  plat::GameObject* Special_Guest_Spotlight = nullptr;
};
