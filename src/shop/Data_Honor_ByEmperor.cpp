/*
 * Gives Pickup_Flight the icon, panel and ItemManager calls for honor dropped by the emperor
 * guest.
 */
#include "shop/Data_Honor_ByEmperor.h"

#include "core/ItemManager.h"
#include "core/Pooling_Item.h"

plat::GameObject* Data_Honor_ByEmperor::Icon() const {
  return ItemManager::instance ? ItemManager::instance->UI_Honor_Icon : nullptr;
}

plat::GameObject* Data_Honor_ByEmperor::Panel() const {
  return Pooling_Item::instance ? Pooling_Item::instance->Panel_Apple : nullptr;
}

void Data_Honor_ByEmperor::Credit_All() {
  if (!ItemManager::instance) return;
  // When set, the arrival runs the credit for all honor; otherwise the one for the emperor's
  // honor.
  if (inCollectAll)
    ItemManager::instance->GetAll_Honor_Action();
  else
    ItemManager::instance->GetAll_Honor_ByEmperor_Action();
}

void Data_Honor_ByEmperor::Collect_Group() {
  if (ItemManager::instance) ItemManager::instance->GetItem_Honor_ByEmperor();
}
