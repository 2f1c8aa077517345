/*
 * Keeps ready-made item objects in fifteen pools, so that handing one out is mostly a search for
 * an idle object. The constructor builds a table whose rows point at the public template, panel
 * and list members, Start fills the lists from it, and the getters pick a row by kind and leave
 * the search to one shared method. Taking an object does not mark it: it counts as used once the
 * caller activates it, and deactivating it gives it back. Each pool also remembers how far into
 * its list it has handed out, which bounds searches for items in use.
 */
#include "core/Pooling_Item.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/runtime.h"

using plat::GameObject;

// The rows hold addresses of this object's own members, so the table is valid only for this
// instance at this address. Panels and templates may still be assigned after construction, since
// Make follows the pointers when it runs.
Pooling_Item::Pooling_Item() {
  const plat::Vec3 flat{0.75f, 0.75f, 0};
  const plat::Vec3 whole{1, 1, 1};
  // Row order must match the Kind enum, because Hand_Out indexes the table by kind: Trash is 4, so
  // its row has to be the fifth. A row out of place would hand out another pool's items.
  pools_ = {
      {"List_Item_Apple", &Item_Apple, &Panel_Apple, &List_Item_Apple, kPickupCount, flat, true},
      {"List_Item_Wool", &Item_Wool, &Panel_Wool, &List_Item_Wool, kPickupCount, whole, true},
      {"List_Item_Honor", &Item_Honor, &Panel_Honor, &List_Item_Honor, kPickupCount, flat, true},
      {"List_Item_Churu", &Item_Churu, &Panel_Churu, &List_Item_Churu, kPickupCount, {0.8f, 0.8f, 0}, true},
      {"List_Item_Trash", &Item_Trash, &Panel_Trash, &List_Item_Trash, kTrashCount, whole, false},
      {"List_Item_AppleByEmperor", &Item_AppleByEmperor, &Panel_AppleByEmperor, &List_Item_AppleByEmperor, kPickupCount,
       flat, true},
      {"List_Item_HonorByEmperor", &Item_HonorByEmperor, &Panel_HonorByEmperor, &List_Item_HonorByEmperor,
       kHonorByEmperorCount, flat, true},
      {"List_Item_CounterReward_Apple", &Item_CounterReward_Apple, &Panel_CounterReward_Apple,
       &List_Item_CounterReward_Apple, kCounterRewardCount, flat, false},
      {"List_Item_MinigameReward_Apple", &Item_MinigameReward_Apple, &Panel_MinigameReward_Apple,
       &List_Item_MinigameReward_Apple, kMinigameRewardCount, flat, false},
      {"List_Item_Quest_Apple", &Item_Quest_Apple, &Panel_Quest_Apple, &List_Item_Quest_Apple, kQuestRewardCount, flat,
       false},
      {"List_Item_Quest_Honor", &Item_Quest_Honor, &Panel_Quest_Honor, &List_Item_Quest_Honor, kQuestRewardCount, flat,
       false},
      {"List_Item_Quest_Churu", &Item_Quest_Churu, &Panel_Quest_Churu, &List_Item_Quest_Churu, kQuestRewardCount, flat,
       false},
      {"List_Item_Quest_Wool", &Item_Quest_Wool, &Panel_Quest_Wool, &List_Item_Quest_Wool, kQuestRewardCount, flat,
       false},
      {"List_Item_AppleOfflineSaleWig", &Item_AppleOfflineSaleWig, &Panel_AppleOfflineSaleWig,
       &List_Item_AppleOfflineSaleWig, kOfflineSaleWigCount, flat, true},
      {"List_Item_TrainAdventure", &Item_TrainAdventure, &Panel_TrainAdventure_Item, &List_Item_TrainAdventure,
       kTrainAdventureCount, flat, false},
  };
}

// Panels and templates must be set before this runs, because Make reads them for each object. The
// objects are appended, so whatever a list already holds stays in front.
void Pooling_Item::Start() {
  for (const Pool& pool : pools_)
    for (int i = 0; i < pool.size; ++i) pool.list->push_back(Make(pool));
}

GameObject* Pooling_Item::Make(const Pool& pool) {
  // "Item_Apple" for the pool "List_Item_Apple".
  GameObject* obj = plat::Runtime::Current().CreateObject(pool.name.substr(5), *pool.panel);
  // Calling an empty std::function throws, so a pool without a template gets a bare object.
  if (*pool.item) (*pool.item)(*obj);
  obj->scale = pool.scale;
  // Inactive means idle here, so a new object has to start switched off to be available.
  obj->SetActive(false);
  return obj;
}

// The object comes back still inactive. The caller must activate it before asking this pool again,
// or the same object is handed out twice.
GameObject* Pooling_Item::Hand_Out(Kind kind) {
  Pool& pool = pools_[kind];
  // An item flying under a hidden HUD icon is inactive in the hierarchy but
  // still in use, so the object's own flag decides.
  for (size_t i = 0; i < pool.list->size(); ++i)
    if (GameObject* obj = (*pool.list)[i]; !obj->activeSelf()) {
      // The mark only moves up: with objects 0 to 4 in use, number 5 is given out and the mark
      // becomes 6. If number 2 is then freed and reused, it stays 6.
      pool.reach = std::max(pool.reach, i + 1);
      return obj;
    }
  if (!pool.grows) return nullptr;
  pool.list->push_back(Make(pool));
  // The new object sits at the end, so the mark covers the whole list: a full pool of 200 grows to
  // 201 and the mark is 201.
  pool.reach = pool.list->size();
  plat::Log::Info("Pooling_Item: " + pool.name + " was exhausted and grew to " + std::to_string(pool.list->size()));
  return pool.list->back();
}

GameObject* Pooling_Item::GetPooled_Item_Apple() { return Hand_Out(Apple); }
GameObject* Pooling_Item::GetPooled_Item_Wool() { return Hand_Out(Wool); }
GameObject* Pooling_Item::GetPooled_Item_Honor() { return Hand_Out(Honor); }
GameObject* Pooling_Item::GetPooled_Item_Churu() { return Hand_Out(Churu); }
GameObject* Pooling_Item::GetPooled_Item_Trash() { return Hand_Out(Trash); }
GameObject* Pooling_Item::GetPooled_Item_AppleByEmperor() { return Hand_Out(AppleByEmperor); }
GameObject* Pooling_Item::GetPooled_Item_HonorByEmperor() { return Hand_Out(HonorByEmperor); }
GameObject* Pooling_Item::GetPooled_Item_CounterReward_Apple() { return Hand_Out(CounterReward_Apple); }
GameObject* Pooling_Item::GetPooled_Item_Minigame_Apple() { return Hand_Out(MinigameReward_Apple); }
GameObject* Pooling_Item::GetPooled_Item_Quest_Apple() { return Hand_Out(Quest_Apple); }
GameObject* Pooling_Item::GetPooled_Item_Quest_Honor() { return Hand_Out(Quest_Honor); }
GameObject* Pooling_Item::GetPooled_Item_Quest_Churu() { return Hand_Out(Quest_Churu); }
GameObject* Pooling_Item::GetPooled_Item_Quest_Wool() { return Hand_Out(Quest_Wool); }
GameObject* Pooling_Item::GetPooled_Item_AppleOfflineSaleWig() { return Hand_Out(AppleOfflineSaleWig); }
GameObject* Pooling_Item::GetPooled_Item_TrainAdventure() { return Hand_Out(TrainAdventure); }

size_t Pooling_Item::Reach(const std::vector<GameObject*>& list) const {
  // The list is recognised by address, so pass the pool's own member and not a copy. An unknown
  // list yields its full size, which makes the caller search all of it.
  for (const Pool& pool : pools_)
    if (pool.list == &list) return std::min(pool.reach, list.size());
  return list.size();
}
