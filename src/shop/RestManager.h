#pragma once
// The rest room and its cushions. So far the buying and equipping that the
// tutorial's skip-all needs; the cushions' seating and rest timers, the decor
// art and the report computer come with the rest room.
#include <string>
#include <vector>

#include "platform/singleton.h"

class RestManager : public plat::SceneSingleton<RestManager> {
 public:
  static constexpr int kSoundFacilityBuy = 4;

  std::vector<plat::GameObject*> List_Cushions;  // cushion n is position n and row n of the cushion table

  void Initialize_RestRoom();
  void Check_Rest_OfflineTime();
  void Restroom_Cushion_Buy(int id);
  void Restroom_Object_Equip(const std::string& object_type, int object_num);
  void Initialize_Equip(const std::string& object_type, int object_num);
};
