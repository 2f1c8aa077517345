#pragma once
#include "platform/singleton.h"

// The rewarded-ad dispatcher. So far only the developer menu's ad switch;
// no ad reads it, and the placements come with the ads issue.
class ADManager : public plat::SceneSingleton<ADManager> {
 public:
  bool Cheat_Ad = true;
};
