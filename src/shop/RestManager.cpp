#include "shop/RestManager.h"

#include "core/GameManager.h"
#include "core/ScreenControl.h"
#include "core/SoundManager.h"
#include "platform/log.h"
#include "platform/object.h"
#include "tables/Json_Rest_Object.h"

namespace {

// "Cushion_01".."Cushion_03" name cushions 0..2; anything else is no cushion.
int Cushion_Number(const std::string& name) {
  if (name.size() != 10 || name.rfind("Cushion_0", 0) != 0) return -1;
  int n = name[9] - '1';
  return n >= 0 && n < 3 ? n : -1;
}

}  // namespace

// Rest timers and cushion states come with the cushions.
void RestManager::Initialize_RestRoom() {}
void RestManager::Check_Rest_OfflineTime() {}

void RestManager::Restroom_Cushion_Buy(int id) {
  if (id < 0 || id >= int(List_Cushions.size()) || !List_Cushions[size_t(id)]) {
    plat::Log::Error("No cushion " + std::to_string(id) + " in the rest room to buy");
    return;
  }
  List_Cushions[size_t(id)]->SetActive(true);
}

void RestManager::Restroom_Object_Equip(const std::string& object_type, int object_num) {
  if (SoundManager::instance) SoundManager::instance->SFX_Sound(kSoundFacilityBuy);
  Initialize_Equip(object_type, object_num);
  if (GameManager::instance && GameManager::instance->isGameInitialize && ScreenControl::instance)
    ScreenControl::instance->SwipeToRestroom();
}

void RestManager::Initialize_Equip(const std::string& object_type, int object_num) {
  if (Json_Rest_Object::instance) Json_Rest_Object::instance->Json_Equip(object_type, object_num);
  const int n = Cushion_Number(object_type);
  if (n < 0 || n >= int(List_Cushions.size())) return;
  if (GameManager::instance) GameManager::instance->Effect_Cloud(List_Cushions[size_t(n)]);
}
