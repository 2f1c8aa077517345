#include "shop/StoreManager.h"

#include "playerdata/Json_Store.h"

// Store clocks come with the store issue.
void StoreManager::Check_OfflineTime() {}

bool StoreManager::Check_BoosterPack() const {
  auto* store = Json_Store::instance;
  return store && !store->List_Data_BoosterPack.empty() && store->List_Data_BoosterPack.front()->Shop_Remaintime > 0;
}
