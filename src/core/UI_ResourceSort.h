#pragma once
// Sets the drawing order of the canvas it sits on, on request.
#include "platform/singleton.h"

class UI_ResourceSort : public plat::SceneSingleton<UI_ResourceSort> {
 public:
  void Sort(int order);
};
