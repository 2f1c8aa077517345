/*
 * Draws one store offer from its row in Json_Store and turns a tap into a grant. Refresh_item
 * finds the row, works out value and draws by the row's kind; FixedUpdate then lays the video
 * offer's cool-down over the price. Buy_Item takes the grant from Offer_Grant, which fixes the id
 * and value shown at that moment. The apple and wool classes supply the list, the grant function,
 * the daily amounts and the look of the limited offer. Refresh_item must have run before a tap, or
 * value is still 0.
 */
#include "services/UI_Store_Item.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Store.h"
#include "playerdata/Json_UserData.h"
#include "playerdata/Json_TextData.h"
#include "services/ADManager.h"
#include "services/Store_Labels.h"
#include "services/TapJoyOfferwall.h"
#include "services/UI_Store.h"

namespace {
constexpr int kApplesPerDay = 5000, kMaxDayApples = 30000;
constexpr int kWoolPerDay = 5, kMaxDayWool = 30;

// Without user data the counter falls back to 1, so the offers show their first-day amounts.
int Day_Counter() {
  auto* users = Json_UserData::instance;
  return users && users->UserData ? int(users->UserData->UserData_D_Day) : 1;
}

void Button_Sound() { SoundManager::Play(SoundManager::Touch); }
}  // namespace

void UI_Store_Item::Show_Buy_Button(bool on) {
  if (Btn_Buy) Btn_Buy->SetActive(on);
}

void UI_Store_Item::Enable_Buy_Button(bool on) {
  if (Btn_Buy && Btn_Buy->button) Btn_Buy->button->interactable = on;
}

// Call this again after any change to the row: value, the labels and the button are worked out
// only here. Value is cleared first, so a missing row or a used-up offer leaves 0 and not the
// amount of an earlier draw.
void UI_Store_Item::Refresh_item() {
  value = 0;
  List<Data_Store>* rows = Rows();
  data_store = rows && id >= 0 && id < int(rows->size()) ? (*rows)[size_t(id)] : nullptr;
  if (!data_store) return;
  switch (int(data_store->Shop_Kind)) {
    case AdOffer: Draw_Ad_Offer(); break;
    case PaidPack: Draw_Paid_Pack(); break;
    case DailyOffer: {
      if (AD_Count) AD_Count->SetActive(false);
      if (First_Buy) First_Buy->SetActive(false);
      const bool left = int(data_store->Shop_Buy_Count) < int(data_store->Shop_Buy_Max_Count);
      if (left) {
        value = Day_Value(Day_Counter());
        store_labels::Set(Store_Value, "+" + std::to_string(value));
        store_labels::Set(Store_Price, Json_TextData::Text(data_store->Shop_Price));
      }
      Draw_Daily_Offer(left);
      break;
    }
    default: break;
  }
  // The draw above may have put the price back over the countdown. Forgetting the last countdown
  // text makes FixedUpdate write it again on its next step; otherwise an equal text would count as
  // already shown.
  shownCooltime_.clear();
  isOpen = true;
}

// The count label reads like "(2 / 5)". At the maximum the button is hidden as well as disabled,
// and value stays at the 0 set by Refresh_item.
void UI_Store_Item::Draw_Ad_Offer() {
  if (First_Buy) First_Buy->SetActive(false);
  if (AD_Count) AD_Count->SetActive(true);
  const int count = data_store->Shop_Buy_Count, max = data_store->Shop_Buy_Max_Count;
  store_labels::Set(AD_Count, "(" + std::to_string(count) + " / " + std::to_string(max) + ")");
  if (count < max) {
    value = Day_Value(Day_Counter());
    store_labels::Set(Store_Value, "+" + std::to_string(value));
    Show_Buy_Button(true);
    Enable_Buy_Button(true);
    store_labels::Set(Store_Price, Json_TextData::Text(data_store->Shop_Price));
  } else {
    Show_Buy_Button(false);
    Enable_Buy_Button(false);
    store_labels::Set(Store_Value, Json_TextData::Text("Shop_Message_01"));
    store_labels::Set(Store_Price, Json_TextData::Text("Shop_Message_01"));
  }
}

// The first purchase doubles the pack: for an amount of 1000 the previous-value label reads
// "+1000", and value and the main label become 2000. From a count of 1 on, the mark is hidden and
// value is 1000. The price label is not touched here.
void UI_Store_Item::Draw_Paid_Pack() {
  if (AD_Count) AD_Count->SetActive(false);
  const int amount = data_store->Shop_Money_Value;
  const bool first = int(data_store->Shop_Buy_Count) == 0;
  if (First_Buy) First_Buy->SetActive(first);
  if (first) store_labels::Set(Prev_Store_Value, "+" + std::to_string(amount));
  value = first ? 2 * amount : amount;
  store_labels::Set(Store_Value, "+" + std::to_string(value));
}

// Only reads the remaining time; it does not count it down. At zero it returns without restoring
// the price or the button, which is left to the next Refresh_item.
void UI_Store_Item::FixedUpdate() {
  if (!isOpen || !data_store || int(data_store->Shop_Kind) != AdOffer) return;
  const double left = data_store->Shop_Remaintime;
  if (left <= 0) return;
  const float t = float(left);
  std::string shown =
      std::to_string(TimeManager::GetMinute(t)) + "m " + std::to_string(TimeManager::GetSecond(t)) + "s";
  // The label is written only when its text changes, not on every step.
  if (shown != shownCooltime_) {
    shownCooltime_ = std::move(shown);
    store_labels::Set(Store_Price, shownCooltime_);
  }
  // Repeated on every step because a redraw during the cool-down enables the button again.
  Enable_Buy_Button(false);
}

void UI_Store_Item::Purchase_Failed() { plat::Runtime::Current().popups().Show(UI_Store::kFailedPopup); }

// The tab's function, the id and the value are copied when the grant is made, so the virtual call
// happens now and not when the video ends. A later redraw cannot change the amount already
// promised.
std::function<void()> UI_Store_Item::Offer_Grant() const {
  return [grant = Grant_Of_Tab(), id = id, value = value] { grant(id, value); };
}

// ---- Apples ----

UI_Store_Item::Tab_Grant UI_Store_Item_Apple::Grant_Of_Tab() const { return &UI_Store::Grant_Apple; }

List<Data_Store>* UI_Store_Item_Apple::Rows() const {
  return Json_Store::instance ? &Json_Store::instance->List_Data_Store_Apple : nullptr;
}

// From day 2 the amount is 5000 × (day − 1), capped: day 2 gives 5000, day 7 gives 30000, and day
// 8 would give 35000 but stays at 30000. Before that the row's own amount counts, with a negative
// one or a missing row giving 0.
int UI_Store_Item_Apple::Day_Value(int day) const {
  if (day >= 2) return std::min(kApplesPerDay * day - kApplesPerDay, kMaxDayApples);
  return data_store ? std::max(0, int(data_store->Shop_Money_Value)) : 0;
}

void UI_Store_Item_Apple::Draw_Daily_Offer(bool left) {
  if (left) return;
  // Used up: the button stays and opens the offerwall's offer instead.
  store_labels::Set(Store_Value, "");
  store_labels::Set(Store_Price, "More...");
}

void UI_Store_Item_Apple::Buy_Item() {
  Button_Sound();
  switch (id) {
    case 0:
      if (ADManager::instance) ADManager::instance->ViewAD(ADType::Store_Apple, Offer_Grant());
      break;
    case 1:
    case 2:
    case 3: Offer_Grant()(); break;
    case 4:
      // The limit is read from the row at the tap, since the button stays usable after the offer
      // is used up. With 1 of 1 bought, the tap goes to the offerwall and grants nothing here.
      if (data_store && int(data_store->Shop_Buy_Count) < int(data_store->Shop_Buy_Max_Count)) {
        Offer_Grant()();
      } else if (TapJoyOfferwall::instance) {
        TapJoyOfferwall::instance->ShowOfferwallPopUp();
      }
      break;
    default: break;
  }
}

// ---- Wool ----

UI_Store_Item::Tab_Grant UI_Store_Item_Wool::Grant_Of_Tab() const { return &UI_Store::Grant_Wool; }

List<Data_Store>* UI_Store_Item_Wool::Rows() const {
  return Json_Store::instance ? &Json_Store::instance->List_Data_Store_Wool : nullptr;
}

// Day 1 gives 5, day 6 gives 30 and later days stay at 30. Unlike apples, the formula already
// gives an amount on the first day.
int UI_Store_Item_Wool::Day_Value(int day) const { return std::min(kWoolPerDay * day, kMaxDayWool); }

void UI_Store_Item_Wool::Draw_Daily_Offer(bool left) {
  Enable_Buy_Button(left);
  if (left) return;
  store_labels::Set(Store_Value, "Sold");
  Show_Buy_Button(false);
  store_labels::Set(Store_Price, Json_TextData::Text("Shop_Message_01"));
}

void UI_Store_Item_Wool::Buy_Item() {
  Button_Sound();
  if (id == 0) {
    if (ADManager::instance) ADManager::instance->ViewAD(ADType::Store_Wool, Offer_Grant());
  } else if (id >= 1 && id <= 4) {
    Offer_Grant()();
  }
}
