/*
 * Fills in the Pickup_Flight hooks for a dropped apple by passing its id, table and room to
 * ItemManager, which does the collecting and crediting. Each hook does nothing, or returns null,
 * while its manager does not exist.
 */
#include "shop/Data_Apple.h"

#include "core/ItemManager.h"
#include "core/Pooling_Item.h"

void Data_Apple::SetSprite() {
  // An index outside the list leaves the present sprite as it is.
  if (image_num >= 0 && image_num < int(apple_sprite.size())) gameObject()->sprite = apple_sprite[image_num];
}

plat::GameObject* Data_Apple::Icon() const {
  return ItemManager::instance ? ItemManager::instance->UI_Apple_Icon : nullptr;
}

plat::GameObject* Data_Apple::Panel() const {
  return Pooling_Item::instance ? Pooling_Item::instance->Panel_Apple : nullptr;
}

void Data_Apple::Collect_Group() {
  if (ItemManager::instance) ItemManager::instance->GetItem_Apple(id, Table_Num, room);
}

void Data_Apple::Credit_Group() {
  if (ItemManager::instance) ItemManager::instance->GetItem_Apple_Action(room, Table_Num);
}

void Data_Apple::Credit_All() {
  if (ItemManager::instance) ItemManager::instance->GetAll_Apple_Action();
}

void Data_Apple::On_Group_Flight() {
  // The callback collects the churus, as Data_Churu's does the apples.
  Finish_Working_Tutorial([] {
    if (ItemManager::instance) ItemManager::instance->GetAll_Churu();
  });
}
