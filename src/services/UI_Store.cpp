/*
 * Runs the store popup and books what its offers grant. The open store reads its offers through
 * Refresh_item and switches between the tabs, while the static Grant_* calls change the Json_Store
 * rows. A grant counts the purchase first, then credits the resource, and Granted then saves the
 * table, redraws a live store and shows the confirmation. The rows in Json_Store are the shared
 * state: the items draw from them, so a redraw has to follow the count.
 */
#include "services/UI_Store.h"

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Store.h"
#include "playerdata/Json_TextData.h"
#include "services/UI_Store_Confirm.h"
#include "services/UI_Store_Item.h"
#include "services/UI_Store_Item_BoosterPack.h"
#include "shop/StoreManager.h"

namespace {
void Show(plat::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}
void Look(plat::GameObject* tab, const std::string& sprite) {
  if (!tab) return;
  if (!tab->image) tab->image.emplace();
  tab->image->sprite = sprite;
}
void Save_Store() {
  if (Json_Store::instance) Json_Store::instance->Save_Json_Store();
}
}  // namespace

// The offers are redrawn before isOpen is set, and FixedUpdate does nothing until then. A booster
// pack object without its component is passed over.
void UI_Store::Open_Store() {
  if (Store_BoostPack)
    if (auto* booster = Store_BoostPack->GetComponent<UI_Store_Item_BoosterPack>()) booster->Refresh_item();
  Refresh_Apples();
  Refresh_Wool();
  isOpen = true;
}

void UI_Store::Refresh_Apples() {
  for (auto* item : List_Store_Apple) item->Refresh_item();
}

void UI_Store::Refresh_Wool() {
  for (auto* item : List_Store_Wool) item->Refresh_item();
}

// An id other than 0 or 1 still plays the touch sound but leaves both tabs as they are. With id 0
// the apple button takes sprite 1 (selected) and the wool button sprite 0; id 1 swaps them.
void UI_Store::SelectMenu(int id) {
  SoundManager::Play(SoundManager::Touch);
  if (id != 0 && id != 1) return;
  const bool apples = id == 0;
  Show(Menu_Apple, apples);
  Look(Button_Apple, Menu_Apple_Sprite[apples ? 1 : 0]);
  Show(Menu_Wool, !apples);
  Look(Button_Wool, Menu_Wool_Sprite[apples ? 0 : 1]);
}

void UI_Store::Close_Popup() {
  SoundManager::Play(SoundManager::Touch);
  isOpen = false;
  plat::Runtime::Current().popups().Hide(kPopup);
}

// The ad markers are copied from StoreManager on each step, so they follow its flags without a
// redraw of the offers.
void UI_Store::FixedUpdate() {
  if (!isOpen || !StoreManager::instance) return;
  if (Apple_Ad_Point) Apple_Ad_Point->SetActive(StoreManager::instance->isAppleAdAble);
  if (Wool_Ad_Point) Wool_Ad_Point->SetActive(StoreManager::instance->isWoolAdAble);
}

namespace {
// Counts the purchase on the offer's row; false (and nothing granted) for a
// position the tab does not have.
bool Count_Purchase(List<Data_Store> Json_Store::*tab, int id) {
  // The member pointer picks the tab's list, so one function serves apples and wool. Without a
  // Json_Store the list is null and the purchase is refused below.
  List<Data_Store>* rows = Json_Store::instance ? &(Json_Store::instance->*tab) : nullptr;
  if (!rows || id < 0 || id >= int(rows->size()) || !(*rows)[size_t(id)]) {
    plat::Log::Error("The store has no offer at position " + std::to_string(id) + "; nothing is granted");
    return false;
  }
  Data_Store& row = *(*rows)[size_t(id)];
  // Position 0 is the video offer: each grant starts its cool-down again at 300 seconds. The other
  // positions have none.
  if (id == 0) row.Shop_Remaintime = UI_Store::kAdCooltime;
  row.Shop_Buy_Count = int(row.Shop_Buy_Count) + 1;
  return true;
}
}  // namespace

// The count comes first because it also validates the position: a refused id returns before
// anything is credited, saved or confirmed.
void UI_Store::Grant_Apple(int id, int value) {
  if (!Count_Purchase(&Json_Store::List_Data_Store_Apple, id)) return;
  if (ResourcesManager::instance) ResourcesManager::instance->Update_Apple("+", value, 1);
  Granted(0, value);
}

void UI_Store::Grant_Wool(int id, int value) {
  if (!Count_Purchase(&Json_Store::List_Data_Store_Wool, id)) return;
  if (ResourcesManager::instance) ResourcesManager::instance->Update_Wool("+", value);
  Granted(1, value);
}

// The pack credits no resource here: the grant is its running time of 604800 seconds (7 × 86400)
// and its count, which marks it as bought.
void UI_Store::Grant_BoosterPack() {
  if (!Json_Store::instance) return;
  auto booster = Json_Store::instance->Data_BoosterPack();
  if (!booster) return;
  booster->Shop_Remaintime = kBoosterPackSeconds;
  booster->Shop_Buy_Count = int(booster->Shop_Buy_Count) + 1;
  Granted(-1, 0);
}

// Saving comes before any drawing, so the purchase is written even when no store is up. The redraw
// reads the new count: after a paid pack's first purchase the count goes from 0 to 1 and the offer
// drops from the double amount to the single one.
void UI_Store::Granted(int type, int value) {
  Save_Store();
  if (instance) {
    if (type == 0)
      instance->Refresh_Apples();
    else if (type == 1)
      instance->Refresh_Wool();
    else if (instance->Store_BoostPack)
      if (auto* item = instance->Store_BoostPack->GetComponent<UI_Store_Item_BoosterPack>()) item->Refresh_item();
  }
  Confirm_Buy(type, value);
}

// Where the confirmation popup does not exist this returns quietly; a grant that led here is
// already saved.
void UI_Store::Confirm_Buy(int type, int value) {
  auto& popups = plat::Runtime::Current().popups();
  plat::GameObject* confirm = popups.Get(kConfirmPopup);
  if (!confirm) return;
  popups.Show(confirm);
  if (auto* controller = confirm->GetComponentInChildren<UI_Store_Confirm>()) controller->Buy_Complete(type, value);
}

void UI_Store::Purchase_Cancelled() {
  if (GameManager::instance) GameManager::instance->Send_System_Message(Json_TextData::Text(kCancelledKey));
}
