#pragma once
#include "platform/singleton.h"

// The store screen; a live instance means the store is open.
class UI_Store : public plat::SceneSingleton<UI_Store> {
 public:
  void Open_Store();
};
