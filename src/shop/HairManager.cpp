#include "shop/HairManager.h"

#include "platform/object.h"
#include "playerdata/Json_UserData.h"

namespace {
void Show(plat::GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}
void Save_User() {
  if (Json_UserData::instance) Json_UserData::instance->Save_Json_UserData();
}
}  // namespace

// The hair room's set-up and catch-up come with the hair-room issue.
void HairManager::Initialize_HairRoom() {}
void HairManager::Check_OfflineTime() {}

void HairManager::Cheat_HairOpen() {
  auto* users = Json_UserData::instance;
  if (!users || !users->UserData) return;
  users->UserData->UserData_Hair_Open = 1;
  Save_User();
  Show(Hairshop_Open, true);
  Show(Hairshop_Buy, false);
  Show(Salestand_Buy, true);
  Show(Salestand_Cooltime, false);
  Cooltime_Complete_Salestand();
}

// The stand's own set-up (its slots and sales) comes with the hair-room issue.
void HairManager::Cooltime_Complete_Salestand() {
  auto* users = Json_UserData::instance;
  if (!users || !users->UserData) return;
  users->UserData->UserData_Hair_Salestand_Open = 2;
  Show(Salestand_Buy, false);
  Show(Salestand_Cooltime, false);
  Show(Object_SaleStand, true);
  Save_User();
}
