#pragma once
#include "platform/singleton.h"

// Dropped items, their collection and the trash on the floor.
class ItemManager : public plat::SceneSingleton<ItemManager> {
 public:
  void Initialize_Trash();
};
