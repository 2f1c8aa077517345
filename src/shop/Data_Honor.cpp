/*
 * Gives Pickup_Flight what it needs for honor: an icon, a panel, and ItemManager calls for one
 * Table_Num slot or for all honor. Without the managers the lookups return null and the calls do
 * nothing.
 */
#include "shop/Data_Honor.h"

#include "core/ItemManager.h"
#include "core/Pooling_Item.h"

plat::GameObject* Data_Honor::Icon() const {
  return ItemManager::instance ? ItemManager::instance->UI_Honor_Icon : nullptr;
}

plat::GameObject* Data_Honor::Panel() const {
  return Pooling_Item::instance ? Pooling_Item::instance->Panel_Honor : nullptr;
}

void Data_Honor::Collect_Group() {
  if (ItemManager::instance) ItemManager::instance->GetItem_Honor(id, Table_Num);
}

void Data_Honor::Credit_Group() {
  if (ItemManager::instance) ItemManager::instance->GetItem_Honor_Action(Table_Num);
}

void Data_Honor::Credit_All() {
  if (ItemManager::instance) ItemManager::instance->GetAll_Honor_Action();
}
