/*
 * Draws the booster pack's button and price from its row in Json_Store and hands out its grant.
 * Refresh_item sets the bought or unbought look, and FixedUpdate writes the time left over the
 * price while the pack runs. Refresh_item must come first, because it fetches the row that
 * FixedUpdate reads.
 */
#include "services/UI_Store_Item_BoosterPack.h"

#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Store.h"
#include "services/Store_Labels.h"
#include "services/UI_Store.h"
#include "services/UI_Store_Item.h"

void UI_Store_Item_BoosterPack::Set_Interactable(bool on) {
  if (Btn_Buy && Btn_Buy->button) Btn_Buy->button->interactable = on;
}

void UI_Store_Item_BoosterPack::Refresh_item() {
  data_store = Json_Store::instance ? Json_Store::instance->Data_BoosterPack() : nullptr;
  if (!data_store) return;
  const bool bought = int(data_store->Shop_Buy_Count) != 0;
  if (bought) store_labels::Set(Store_Price, kSoldOut);
  Set_Interactable(!bought);
  // The sold-out text may just have replaced the time left. Without this reset an unchanged text
  // such as "3d 4h" would count as shown, and the label would say sold out until the hour changed.
  shown_.clear();
}

// Shows the largest unit that is not zero and the one below it, dropping the rest. Less than one
// whole second gives an empty text, and FixedUpdate then keeps the label as it is.
std::string UI_Store_Item_BoosterPack::Remain_Text(double seconds) {
  const float t = float(seconds);
  const int d = TimeManager::GetDay(t), h = TimeManager::GetHour(t), m = TimeManager::GetMinute(t),
            s = TimeManager::GetSecond(t);
  if (d > 0) return std::to_string(d) + "d " + std::to_string(h) + "h";
  if (h > 0) return std::to_string(h) + "h " + std::to_string(m) + "m";
  if (m > 0) return std::to_string(m) + "m " + std::to_string(s) + "s";
  if (s > 0) return std::to_string(s) + "s";
  return {};
}

void UI_Store_Item_BoosterPack::FixedUpdate() {
  if (!data_store || int(data_store->Shop_Kind) != 0 || double(data_store->Shop_Remaintime) <= 0) return;
  std::string shown = Remain_Text(data_store->Shop_Remaintime);
  if (!shown.empty() && shown != shown_) {
    shown_ = std::move(shown);
    store_labels::Set(Store_Price, shown_);
  }
  Set_Interactable(false);
}

void UI_Store_Item_BoosterPack::Buy_Item() {
  SoundManager::Play(SoundManager::Touch);
  Offer_Grant()();
}

// A plain static function is enough here, as the pack has no id or amount to carry along.
std::function<void()> UI_Store_Item_BoosterPack::Offer_Grant() { return &UI_Store::Grant_BoosterPack; }

void UI_Store_Item_BoosterPack::Purchase_Failed() { UI_Store_Item::Purchase_Failed(); }
