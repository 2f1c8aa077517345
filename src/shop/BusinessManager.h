#pragma once
#include "platform/singleton.h"

// The five business staff roles.
class BusinessManager : public plat::SceneSingleton<BusinessManager> {
 public:
  void Check_OfflineTime();
};
