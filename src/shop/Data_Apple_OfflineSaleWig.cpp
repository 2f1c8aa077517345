/*
 * Fills in the Pickup_Flight hooks for the offline sales pile, using the common apple icon and
 * panel but its own collect and credit calls in ItemManager, each skipped without that manager.
 */
#include "shop/Data_Apple_OfflineSaleWig.h"

#include "core/ItemManager.h"
#include "core/Pooling_Item.h"

plat::GameObject* Data_Apple_OfflineSaleWig::Icon() const {
  return ItemManager::instance ? ItemManager::instance->UI_Apple_Icon : nullptr;
}

plat::GameObject* Data_Apple_OfflineSaleWig::Panel() const {
  return Pooling_Item::instance ? Pooling_Item::instance->Panel_Apple : nullptr;
}

void Data_Apple_OfflineSaleWig::Credit_All() {
  if (ItemManager::instance) ItemManager::instance->GetAll_Apple_OfflineSaleWig_Action();
}

void Data_Apple_OfflineSaleWig::Collect_Group() {
  if (ItemManager::instance) ItemManager::instance->GetItem_Apple_OfflineSaleWig();
}
