#pragma once
#include <vector>

#include "platform/singleton.h"

// The hair room: chairs, sale stand and train.
class HairManager : public plat::SceneSingleton<HairManager> {
 public:
  plat::GameObject* Object_SaleStand = nullptr;  // carries a Data_Hair_SaleStand
  std::vector<plat::GameObject*> List_Hair_Chair;  // each with a Data_Hair_Chair, by chair number
  void Initialize_HairRoom();
  void Check_OfflineTime();
};
