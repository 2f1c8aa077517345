/*
 * Fills in the Pickup_Flight hooks for a dropped churu: collecting passes id, table and room to
 * ItemManager, while crediting a group needs just room and table. Missing managers make the hooks
 * do nothing or return null.
 */
#include "shop/Data_Churu.h"

#include "core/ItemManager.h"
#include "core/Pooling_Item.h"

plat::GameObject* Data_Churu::Icon() const {
  return ItemManager::instance ? ItemManager::instance->UI_Churu_Icon : nullptr;
}

plat::GameObject* Data_Churu::Panel() const {
  return Pooling_Item::instance ? Pooling_Item::instance->Panel_Churu : nullptr;
}

void Data_Churu::Collect_Group() {
  if (ItemManager::instance) ItemManager::instance->GetItem_Churu(id, Table_Num, room);
}

void Data_Churu::Credit_Group() {
  if (ItemManager::instance) ItemManager::instance->GetItem_Churu_Action(room, Table_Num);
}

void Data_Churu::Credit_All() {
  if (ItemManager::instance) ItemManager::instance->GetAll_Churu_Action();
}

void Data_Churu::On_Group_Flight() {
  // The callback collects the apples, the counterpart of Data_Apple's.
  Finish_Working_Tutorial([] {
    if (ItemManager::instance) ItemManager::instance->GetAll_Apple();
  });
}
