#pragma once
#include "platform/singleton.h"

// The store's cool-downs and booster pack.
class StoreManager : public plat::SceneSingleton<StoreManager> {
 public:
  void Check_OfflineTime();
  // Whether the booster pack runs now.
  bool Check_BoosterPack() const;
};
