/*
 * Fills in the Pickup_Flight hooks for the emperor's apples, which carry no table or room and so
 * are collected and credited as one group through ItemManager.
 */
#include "shop/Data_Apple_ByEmperor.h"

#include "core/ItemManager.h"
#include "core/Pooling_Item.h"

void Data_Apple_ByEmperor::SetSprite() {
  if (image_num >= 0 && image_num < int(apple_sprite.size())) gameObject()->sprite = apple_sprite[image_num];
}

plat::GameObject* Data_Apple_ByEmperor::Icon() const {
  return ItemManager::instance ? ItemManager::instance->UI_Apple_Icon : nullptr;
}

plat::GameObject* Data_Apple_ByEmperor::Panel() const {
  return Pooling_Item::instance ? Pooling_Item::instance->Panel_Apple : nullptr;
}

void Data_Apple_ByEmperor::Credit_All() {
  if (!ItemManager::instance) return;
  // The flag must be set before the apple arrives, as it decides which of the two totals is
  // credited.
  if (inCollectAll)
    ItemManager::instance->GetAll_Apple_Action();
  else
    ItemManager::instance->GetAll_Apple_ByEmperor_Action();
}

void Data_Apple_ByEmperor::Collect_Group() {
  if (ItemManager::instance) ItemManager::instance->GetItem_Apple_ByEmperor();
}
