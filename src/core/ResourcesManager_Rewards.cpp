// The resource manager's reward showers: the counter's apples, the minigame's
// apples and the train adventure's reward fly to the HUD and are credited once.
#include <cmath>

#include "core/ItemManager.h"
#include "core/Pooling_Item.h"
#include "core/Pooling_UI_Item.h"
#include "core/ResourcesManager.h"
#include "core/UI_GetItemText.h"
#include "guests/Data_Minigame_Apple.h"
#include "platform/log.h"
#include "platform/random.h"
#include "playerdata/Json_UserData.h"
#include "shop/Data_CounterReward_Apple.h"
#include "shop/Data_Hair_Train.h"
#include "shop/Data_TrainReward_Item.h"
#include "shop/HairManager.h"
#include "tables/Json_MassageObject.h"

namespace {

constexpr float kFewBelowPercent = 30;
constexpr float kManyFromPercent = 70;
constexpr int kMinigameApplesPerHonor = 20;

Data_User* User() {
  auto* users = Json_UserData::instance;
  return users && users->UserData ? users->UserData.get() : nullptr;
}

void Save_User() {
  if (Json_UserData::instance) Json_UserData::instance->Save_Json_UserData();
}

// A uniform integer from `from` to `to`, both included.
int Between(int from, int to) { return plat::Random::Range(from, to + 1); }

}  // namespace

// Takes the stored counter apples and starts their shower. The number of flying items only
// reflects how full the counter was; the amount paid is the stored value.
void ResourcesManager::Get_CounterReward() {
  Data_User* user = User();
  if (!user) return;
  const int value = user->UserData_Counter_Apple;
  CounterReward_Value_Apple = value;
  // Emptied at once, not on arrival, so a second call during the flight does not read the same
  // apples again.
  user->UserData_Counter_Apple = 0;
  int capacity = Json_MassageObject::instance ? Json_MassageObject::instance->Get_MaxApple() : 0;
  // With 45 of 100 apples the fill is 45 percent and 5 to 10 items fly. If the capacity is 0, a
  // positive value gives infinity and the largest group, while 0 divided by 0 is NaN and leaves
  // the previous item count in place.
  float fill = float(value) / float(capacity) * 100.0f;
  if (!std::isnan(fill)) {
    if (fill < kFewBelowPercent)
      CounterReward_Apple = Between(2, 3);
    else if (fill < kManyFromPercent)
      CounterReward_Apple = Between(5, 10);
    else
      CounterReward_Apple = Between(20, 24);
  }
  // The shower credits its own amount, so a second reward started before the
  // first arrives cannot change what the first pays.
  StartCoroutine(Reward_Shower(Shower::Counter, &CounterReward_Apple, Guard([this, value] {
                                 CounterReward_Value_Apple = value;
                                 Get_CounterReward_Apple_Complete();
                               })));
}

void ResourcesManager::Get_CounterReward_Apple_Complete() {
  Update_Apple("+", CounterReward_Value_Apple, 1);
  if (Data_User* user = User()) user->UserData_Counter_Apple = 0;
  Save_User();
}

void ResourcesManager::Get_MinigameReward() {
  MinigameReward_Apple = Between(5, 10);
  StartCoroutine(
      Reward_Shower(Shower::Minigame, &MinigameReward_Apple, Guard([this] { Get_MinigameReward_Apple_Complete(); })));
}

void ResourcesManager::Get_MinigameReward_Apple_Complete() {
  Data_User* user = User();
  // Worked out when the credit runs, from the honor held then, with the fraction dropped first:
  // 12.7 honor pays 20 * 12 = 240 apples. Without a user record it is 0.
  int amount = user ? kMinigameApplesPerHonor * int(double(user->UserData_Honor)) : 0;
  if (Pooling_UI_Item::instance) {
    plat::GameObject* obj = Pooling_UI_Item::instance->GetPooled_UI_Item_Text();
    // The floating text is optional: when no text object is free, the apples are credited all the
    // same.
    if (auto* text = obj ? obj->GetComponent<UI_GetItemText>() : nullptr) {
      plat::GameObject* icon = ItemManager::instance ? ItemManager::instance->UI_Apple_Icon : nullptr;
      if (icon) obj->SetWorldPosition(icon->WorldPosition());
      text->GetText(amount);
      obj->SetActive(true);
    }
  }
  Update_Apple("+", amount, 1);
}

void ResourcesManager::Get_TrainAdventure_Reward(int reward, int value) {
  plat::Log::Info("Get Train Reward");
  Train_Reward_Type = reward;
  Train_Reward_Value = value;
  Train_Reward_Count = Between(10, 20);
  // The credit puts its own type and value back first, because the completion of another train
  // reward sets both fields to zero.
  StartCoroutine(Reward_Shower(Shower::Train, &Train_Reward_Count, Guard([this, reward, value] {
                                 Train_Reward_Type = reward;
                                 Train_Reward_Value = value;
                                 Get_TrainAdventure_Reward_Complete();
                               })));
}

void ResourcesManager::Get_TrainAdventure_Reward_Complete() {
  // The unsaved updates still copy the balance to the record, so the single save at the end writes
  // it together with the cleared train fields. An unknown type credits nothing but is cleared as
  // well.
  switch (int(Train_Reward_Type)) {
    case 0: Update_Apple_DontSave("+", Train_Reward_Value, 1); break;
    case 1: Update_Churu_DontSave("+", Train_Reward_Value, 1); break;
    case 2: Update_Wool_DontSave("+", Train_Reward_Value); break;
    default: break;
  }
  Train_Reward_Type = 0;
  Train_Reward_Value = 0;
  if (Data_User* user = User()) {
    user->UserData_TrainAdventure_Time = 0.0;
    user->UserData_TrainAdventure_Reward = 0;
  }
  if (HairManager::instance && HairManager::instance->_Train) HairManager::instance->_Train->Train_Reset();
  Save_User();
}

// Throws the items one by one, pauses, then sends them off. The count is read through the pointer
// on each pass, so it must outlive the coroutine, and changing it during the throw changes the
// length. Twenty items take about 1 second, plus half a second before the flight.
plat::Co ResourcesManager::Reward_Shower(Shower kind, const MaskedInt* count, std::function<void()> credit) {
  auto take = [kind]() -> plat::GameObject* {
    auto* pool = Pooling_Item::instance;
    if (!pool) return nullptr;
    if (kind == Shower::Counter) return pool->GetPooled_Item_CounterReward_Apple();
    if (kind == Shower::Minigame) return pool->GetPooled_Item_Minigame_Apple();
    return pool->GetPooled_Item_TrainAdventure();
  };
  std::vector<Reward_Flight_Item*> thrown;
  for (int i = 0; i < int(*count); ++i) {
    plat::GameObject* obj = take();
    if (auto* item = obj ? obj->GetComponent<Reward_Flight_Item>() : nullptr) {
      item->num = i;
      // Item 0 alone carries the credit. The others are set to null explicitly, since a pooled
      // object may still hold the callback of an earlier shower.
      item->onArrival = i == 0 ? credit : nullptr;
      if (auto* train = dynamic_cast<Data_TrainReward_Item*>(item)) train->reward = Train_Reward_Type;
      item->Place();
      // Must happen before the next take, because the pool would otherwise hand out this same
      // inactive object again.
      obj->SetActive(true);
      thrown.push_back(item);
    }
    co_await plat::Wait(kThrowSeconds);
  }
  co_await plat::Wait(kBeforeFlightSeconds);
  bool carried = false;
  for (Reward_Flight_Item* item : thrown) {
    // An item switched off during the waits is not flown. If that was item 0, the flag stays false
    // and the credit runs right after this loop.
    if (!item->gameObject()->activeSelf()) continue;
    carried = carried || item->num == 0;
    item->Fly();
  }
  // No item could carry the credit (the pool was spent): the reward is paid all the same.
  if (!carried) credit();
}
