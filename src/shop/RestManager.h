#pragma once
#include "platform/singleton.h"

// The rest room and its cushions.
class RestManager : public plat::SceneSingleton<RestManager> {
 public:
  void Initialize_RestRoom();
  void Check_Rest_OfflineTime();
};
