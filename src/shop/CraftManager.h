#pragma once
#include "platform/singleton.h"

// Wig crafting and its limit.
class CraftManager : public plat::SceneSingleton<CraftManager> {
 public:
  void Check_MultipleCraft();
  void Check_OfflineTime();
};
