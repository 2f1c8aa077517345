#pragma once
#include "platform/singleton.h"

// The hair room: chairs, sale stand and train.
class HairManager : public plat::SceneSingleton<HairManager> {
 public:
  plat::GameObject* Object_SaleStand = nullptr;  // carries a Data_Hair_SaleStand
  void Initialize_HairRoom();
  void Check_OfflineTime();
};
