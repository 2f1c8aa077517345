#pragma once
// The special guests and their stories.
#include "platform/singleton.h"

class SpecialGuestManager : public plat::SceneSingleton<SpecialGuestManager> {
 public:
  plat::GameObject* SpecialStory_Canvas = nullptr;  // shown while a story plays
};
