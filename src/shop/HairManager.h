#pragma once
#include <string>
#include <vector>

#include "platform/singleton.h"

// The hair room: chairs, sale stand and train.
class HairManager : public plat::SceneSingleton<HairManager> {
 public:
  plat::GameObject* Object_SaleStand = nullptr;  // carries a Data_Hair_SaleStand
  std::vector<plat::GameObject*> List_Hair_Chair;  // each with a Data_Hair_Chair, by chair number
  plat::GameObject* Hairshop_Open = nullptr;
  plat::GameObject* Hairshop_Buy = nullptr;
  plat::GameObject* Salestand_Buy = nullptr;
  plat::GameObject* Salestand_Cooltime = nullptr;
  std::vector<std::string> Sprite_Hair_Rest;  // by staff look, for a member resting on a cushion
  std::vector<std::string> Anims_Hair_Rest;

  void Initialize_HairRoom();
  void Check_OfflineTime();
  // Opens the shop and finishes its sale stand at once, free of apples and honor.
  void Cheat_HairOpen();
  void Cooltime_Complete_Salestand();
};
