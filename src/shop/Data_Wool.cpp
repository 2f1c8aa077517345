/*
 * Links wool pickups to the item manager and the pool that holds their panel: the flight base's
 * hooks are answered by forwarding the wool's id and table number, and without those managers
 * nothing happens.
 */
#include "shop/Data_Wool.h"

#include "core/ItemManager.h"
#include "core/Pooling_Item.h"

plat::GameObject* Data_Wool::Icon() const {
  return ItemManager::instance ? ItemManager::instance->UI_Wool_Icon : nullptr;
}

plat::GameObject* Data_Wool::Panel() const {
  return Pooling_Item::instance ? Pooling_Item::instance->Panel_Wool : nullptr;
}

void Data_Wool::Collect_Group() {
  if (ItemManager::instance) ItemManager::instance->GetItem_Wool(id, Table_Num);
}

void Data_Wool::Credit_Group() {
  if (ItemManager::instance) ItemManager::instance->GetItem_Wool_Action(Table_Num);
}

void Data_Wool::Credit_All() {
  if (ItemManager::instance) ItemManager::instance->GetAll_Wool_Action();
}
