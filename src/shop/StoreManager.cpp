/*
 * Counts down the remaining times kept in the first rows of three store lists and acts when one
 * falls below zero. FixedUpdate fetches the rows, returns early when Still finds nothing changed,
 * steps the booster and then both ad offers, and ends with the badge and Keep. An ending writes 0,
 * saves the table and calls Open_Store. Check_OfflineTime takes the time away off the same rows
 * and leaves the endings to later steps.
 */
#include "shop/StoreManager.h"

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/TimeManager.h"
#include "platform/runtime.h"
#include "playerdata/Json_Store.h"
#include "services/UI_Store.h"
#include "shop/Room_Taps.h"

namespace {

// Left on a clock that ran out while away: being above zero, it is still counted down by a later
// step, which runs the ending that a clock at 0 would skip.
constexpr double kFinishSoon = double(0.1f);

// Plain pointers into the table's rows: the step reads them without taking a hold.
Data_Store* First(List<Data_Store> Json_Store::*list) {
  auto* store = Json_Store::instance;
  return store && !(store->*list).empty() ? (store->*list).front().get() : nullptr;
}

Data_Store* Booster() { return First(&Json_Store::List_Data_BoosterPack); }

void Save_Store() {
  if (Json_Store::instance) Json_Store::instance->Save_Json_Store();
}

void Show_Badge(bool on) {
  if (ResourcesManager::instance) room::Show(ResourcesManager::instance->Store_Notice, on);
}

}  // namespace

Data_Store* StoreManager::First_Apple_Offer() { return First(&Json_Store::List_Data_Store_Apple); }
Data_Store* StoreManager::First_Wool_Offer() { return First(&Json_Store::List_Data_Store_Wool); }

bool StoreManager::Check_BoosterPack() const {
  const Data_Store* booster = Booster();
  return booster && double(booster->Shop_Remaintime) > 0;
}

int StoreManager::Income_Multiplier() {
  const bool booster = instance && instance->Check_BoosterPack();
  const bool boost = GameManager::instance && GameManager::instance->BoostTime > 0;
  // Gives 1, 2 or 4; a manager with no instance counts as no bonus.
  return (booster ? 2 : 1) * (boost ? 2 : 1);
}

void StoreManager::FixedUpdate() {
  if (!room::Game_Initialized()) return;
  // Fetched anew on each step, since a parse of the table replaces its rows; kept_ is compared by
  // address and not read through.
  const Clocks now{{Booster(), First_Apple_Offer(), First_Wool_Offer()}};
  if (Still(now)) return;
  const float dt = float(plat::Runtime::Current().deltaTime());
  bool counted = false;
  if (Data_Store* booster = now[0]; booster && double(booster->Shop_Remaintime) > 0) {
    counted = true;
    booster->Shop_Remaintime = double(booster->Shop_Remaintime) - dt;
    if (double(booster->Shop_Remaintime) < 0) BoosterPack_End();
  }
  // Must come before the offers are stepped: the step that ends a cool-down still counts as
  // counting, so the next one is not skipped and can raise the ready flag.
  for (Data_Store* offer : {now[1], now[2]}) counted |= offer && double(offer->Shop_Remaintime) > 0;
  isAppleAdAble = Step_Ad_Offer(now[1], dt, &StoreManager::Ad_Apple_Cooltime_Complete);
  isWoolAdAble = Step_Ad_Offer(now[2], dt, &StoreManager::Ad_Wool_Cooltime_Complete);
  Show_Badge(isAppleAdAble || isWoolAdAble);
  Keep(now, counted);
}

bool StoreManager::Still(const Clocks& now) const {
  auto same = [&](size_t i) {
    // A time changed from elsewhere differs from the kept one, which sets the counting going
    // again.
    return now[i] == kept_[i] && (!now[i] || now[i]->Shop_Remaintime.SameAs(keptTime_[i]));
  };
  return still_ && same(0) && same(1) && same(2);
}

void StoreManager::Keep(const Clocks& now, bool counted) {
  still_ = !counted;
  kept_ = now;
  for (size_t i = 0; i < now.size(); ++i)
    if (now[i]) keptTime_[i] = now[i]->Shop_Remaintime;
}

bool StoreManager::Step_Ad_Offer(Data_Store* offer, float dt, void (StoreManager::*complete)()) {
  if (!offer) return false;
  if (double(offer->Shop_Remaintime) <= 0) return true;
  offer->Shop_Remaintime = double(offer->Shop_Remaintime) - dt;
  // With 0.01 left and a dt of 0.02 the time falls to -0.01 and the ending sets it to 0; this step
  // still returns false, the next one true.
  if (double(offer->Shop_Remaintime) < 0) (this->*complete)();
  return false;
}

void StoreManager::BoosterPack_End() {
  if (Data_Store* booster = Booster()) booster->Shop_Remaintime = 0.0;
  Save_Store();
  Check_Popup_Data();
}

void StoreManager::End_Ad_Cooltime(Data_Store* offer) {
  if (offer) offer->Shop_Remaintime = 0.0;
  Save_Store();
  Show_Badge(true);
  Check_Popup_Data();
}

void StoreManager::Ad_Apple_Cooltime_Complete() { End_Ad_Cooltime(First_Apple_Offer()); }
void StoreManager::Ad_Wool_Cooltime_Complete() { End_Ad_Cooltime(First_Wool_Offer()); }

void StoreManager::Check_Popup_Data() {
  if (UI_Store::instance) UI_Store::instance->Open_Store();
}

void StoreManager::Check_OfflineTime() {
  const double away = TimeManager::instance ? TimeManager::instance->offline_time : 0;
  for (Data_Store* clock : {Booster(), First_Apple_Offer(), First_Wool_Offer()}) {
    if (!clock || double(clock->Shop_Remaintime) <= 0) continue;
    const double left = double(clock->Shop_Remaintime) - away;
    // 30 left after 100 away gives -70, so 0.1 is stored; 300 left gives 200.
    clock->Shop_Remaintime = left < 0 ? kFinishSoon : left;
  }
  Save_Store();
}
