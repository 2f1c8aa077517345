#pragma once
#include "platform/singleton.h"

// The special guests' shared stage. So far only the story canvas, whose being
// up keeps taps off the shop's objects; the stories, the promotion and the
// polar bear's guard come with the special guests.
class SpecialGuestManager : public plat::SceneSingleton<SpecialGuestManager> {
 public:
  plat::GameObject* SpecialStory_Canvas = nullptr;
};
