/*
 * Turns dropped pool items into credited resources in two phases. A collection walks a pool,
 * numbers the items it accepts, launches them and adds their values to a pending sum. An arrival
 * call later plays a sound, punches the HUD icon and hands the pending sum to ResourcesManager.
 * The phases meet in the pending sums, so an arrival must name the same room and slot as its
 * collection. A sum is zeroed as it is credited, so later arrivals of the same group find nothing
 * left unless a new collection has refilled it.
 */
#include "core/ItemManager.h"

#include "core/GameManager.h"
#include "core/Pooling_Item.h"
#include "core/Pooling_UI_Item.h"
#include "core/ResourcesManager.h"
#include "core/ScreenControl.h"
#include "core/SoundManager.h"
#include "core/UI_GetItemText.h"
#include "platform/log.h"
#include "playerdata/Json_UserData.h"
#include "shop/Data_Apple.h"
#include "shop/Data_Apple_ByEmperor.h"
#include "shop/Data_Apple_OfflineSaleWig.h"
#include "shop/Data_Churu.h"
#include "shop/Data_Honor.h"
#include "shop/Data_Honor_ByEmperor.h"
#include "shop/Data_Wool.h"
#include "shop/Pickup_Flight.h"

using plat::GameObject;

namespace {

// Stands in for a pool's list while there is no pool, so that Items can return a reference in
// either case.
const std::vector<GameObject*> kNoItems;

// Takes a pointer to member, so callers can name a list without first checking that the pool
// exists.
const std::vector<GameObject*>& Items(std::vector<GameObject*> Pooling_Item::*list) {
  return Pooling_Item::instance ? Pooling_Item::instance->*list : kNoItems;
}

// Numbers every collectable item of the pool that `match` accepts, from
// `number` on in pool order, sends it on its flight and adds its value to
// `sum`. Returns the last item sent, or none.
template <typename Item, typename Sum, typename Match, typename Send>
GameObject* Collect(std::vector<GameObject*> Pooling_Item::*pool, int& number, Sum& sum, Match match, Send send) {
  GameObject* last = nullptr;
  const auto& list = Items(pool);
  // Nothing past the pool's reach was ever handed out, so nothing there is collectable.
  const size_t reach = Pooling_Item::instance ? Pooling_Item::instance->Reach(list) : 0;
  for (size_t i = 0; i < reach; ++i) {
    auto* item = list[i]->GetComponent<Item>();
    // Items that are refused take no number, so the numbers handed out stay consecutive.
    if (!item || !item->Collectable() || !match(*item)) continue;
    // Set before the send, so the item's flight can already read it. The counter belongs to the
    // caller: three items starting from 0 get 0, 1 and 2 and leave it at 3, where a second pool
    // can go on.
    item->count = number++;
    send(*item);
    // Adds to whatever is still pending: a slot holding 30 becomes 50 after two items of 10. The
    // value is read after the send, so a send must leave it intact.
    sum += item->value;
    last = list[i];
  }
  return last;
}

auto Any = [](const auto&) { return true; };

// Wraps the item's own GetItem as the send step of Collect; SendAll does the same with
// GetAll_Item.
template <typename Item>
void SendGroup(Item& item) {
  item.GetItem();
}
template <typename Item>
void SendAll(Item& item) {
  item.GetAll_Item();
}

// A floating "+ sum" at a place; none when every text is in use.
template <typename Value>
void Show_Text(const plat::Vec3& at, Value value) {
  if (!Pooling_UI_Item::instance) return;
  GameObject* obj = Pooling_UI_Item::instance->GetPooled_UI_Item_Text();
  auto* text = obj ? obj->GetComponent<UI_GetItemText>() : nullptr;
  if (!text) return;
  // Place and text are set before the object is activated, so it does not appear with those of its
  // previous use.
  obj->SetWorldPosition(at);
  text->GetText(value);
  obj->SetActive(true);
}

// A tap's collection: the tapped item's whole drop group into its slot (none
// for a slot that does not exist: the items still fly, nothing is booked).
template <typename Item, typename Sum>
void Collect_Group(std::vector<GameObject*> Pooling_Item::*pool, int id, Sum* slot) {
  SoundManager::Play(ItemManager::kSoundTouch);
  // Without a slot the total still needs a place to add up for the floating text; this local one
  // is discarded afterwards.
  Sum unbooked{};
  Sum& sum = slot ? *slot : unbooked;
  int number = 0;
  GameObject* last = Collect<Item>(
      pool, number, sum, [id](const Item& i) { return i.id == id; }, SendGroup<Item>);
  // Shows the slot's whole pending sum, including an earlier group not yet credited, where the
  // last item lies. When nothing was collectable there is no text.
  if (last) Show_Text(last->WorldPosition(), sum);
}

}  // namespace

void ItemManager::Start() {
  Massage_Apple_Value.fill(0);
  Hair_Cut_Apple_Value.fill(0);
  Rest_Honor_Value.fill(0);
  Hair_Wool_Value.fill(0);
  Massage_Churu_Value.fill(0);
  Hair_Churu_Value.fill(0);
  Salestand_Apple_Value = 0;
  All_Apple_Value = 0;
  All_Wool_Value = 0;
  All_Honor_Value = 0;
  All_Churu_Value = 0;
  // The first timed piece of trash therefore waits a full Trash_CreateTime.
  Trash_Time = 0;
}

// Bounds come from the array itself, so one function serves arrays of different lengths: index 3
// is valid among the six wool slots, but logs an error and gives null among the three honor slots.
// The pointer leads into the member array, so writing through it changes the pending sum.
template <typename T, size_t N>
T* ItemManager::Slot(std::array<T, N>& slots, int index, const char* name) {
  if (index >= 0 && index < int(N)) return &slots[size_t(index)];
  plat::Log::Error(std::string("ItemManager: no slot ") + std::to_string(index) + " in " + name);
  return nullptr;
}

// Collection and arrival both find their sum through this lookup, which keeps them on the same
// slot for the same room and table. Null means an unknown room or a bad index, and callers must
// check for it.
int* ItemManager::Apple_Slot(const std::string& room, int table_num) {
  if (room == "Massage") return Slot(Massage_Apple_Value, table_num, "Massage_Apple_Value");
  if (room == "Hair_Cut") return Slot(Hair_Cut_Apple_Value, table_num, "Hair_Cut_Apple_Value");
  // The sales stand has a single sum, so table_num plays no part.
  if (room == "Salestand") return &Salestand_Apple_Value;
  plat::Log::Error("ItemManager: apples of an unknown room \"" + room + "\"");
  return nullptr;
}

int* ItemManager::Churu_Slot(const std::string& room, int table_num) {
  if (room == "Massage") return Slot(Massage_Churu_Value, table_num, "Massage_Churu_Value");
  if (room == "Hair_Cut") return Slot(Hair_Churu_Value, table_num, "Hair_Churu_Value");
  plat::Log::Error("ItemManager: churu of an unknown room \"" + room + "\"");
  return nullptr;
}

// ---- Per-place collections ----

void ItemManager::GetItem_Apple(int id, int table_num, const std::string& room) {
  Collect_Group<Data_Apple>(&Pooling_Item::List_Item_Apple, id, Apple_Slot(room, table_num));
}

void ItemManager::GetItem_Churu(int id, int table_num, const std::string& room) {
  Collect_Group<Data_Churu>(&Pooling_Item::List_Item_Churu, id, Churu_Slot(room, table_num));
}

void ItemManager::GetItem_Wool(int id, int table_num) {
  Collect_Group<Data_Wool>(&Pooling_Item::List_Item_Wool, id, Slot(Hair_Wool_Value, table_num, "Hair_Wool_Value"));
}

void ItemManager::GetItem_Honor(int id, int cushion_num) {
  Collect_Group<Data_Honor>(&Pooling_Item::List_Item_Honor, id,
                            Slot(Rest_Honor_Value, cushion_num, "Rest_Honor_Value"));
}

// Takes every collectable item of the emperor's apple pool; there is no id to match and no slot to
// choose.
void ItemManager::GetItem_Apple_ByEmperor() {
  int number = 0;
  GameObject* last = Collect<Data_Apple_ByEmperor>(&Pooling_Item::List_Item_AppleByEmperor, number, Emperor_Apple_Value,
                                                   Any, [](Data_Apple_ByEmperor& a) {
                                                     // A tap and a collect-all both launch through
                                                     // GetAll_Item, so this flag records which of them
                                                     // did. Both paths write it before the launch, so a
                                                     // value from an earlier flight cannot linger.
                                                     a.inCollectAll = false;
                                                     a.GetAll_Item();
                                                   });
  if (last) Show_Text(last->WorldPosition(), Emperor_Apple_Value);
}

void ItemManager::GetItem_Honor_ByEmperor() {
  int number = 0;
  GameObject* last = Collect<Data_Honor_ByEmperor>(&Pooling_Item::List_Item_HonorByEmperor, number, Emperor_Honor_Value,
                                                   Any, [](Data_Honor_ByEmperor& h) {
                                                     h.inCollectAll = false;
                                                     h.GetAll_Item();
                                                   });
  if (last) Show_Text(last->WorldPosition(), Emperor_Honor_Value);
}

void ItemManager::GetItem_Apple_OfflineSaleWig() {
  int number = 0;
  GameObject* last =
      Collect<Data_Apple_OfflineSaleWig>(&Pooling_Item::List_Item_AppleOfflineSaleWig, number,
                                         OfflineSaleWig_Apple_Value, Any, SendAll<Data_Apple_OfflineSaleWig>);
  if (last) Show_Text(last->WorldPosition(), OfflineSaleWig_Apple_Value);
}

// ---- Collect-alls ----

void ItemManager::GetAll_Apple() {
  // One counter and one sum run through both pools. Three ordinary apples of 10 get 0 to 2, two
  // emperor apples of 20 get 3 and 4, and All_Apple_Value grows by 70.
  int number = 0;
  Collect<Data_Apple>(&Pooling_Item::List_Item_Apple, number, All_Apple_Value, Any, SendAll<Data_Apple>);
  // Numbered on from the ordinary apples, so that the one sum is credited once.
  Collect<Data_Apple_ByEmperor>(&Pooling_Item::List_Item_AppleByEmperor, number, All_Apple_Value, Any,
                                [](Data_Apple_ByEmperor& a) {
                                  a.inCollectAll = true;
                                  a.GetAll_Item();
                                });
  // One text covers both pools and appears at the HUD icon, not at an item. The test on the sum
  // keeps out a text of zero.
  if (All_Apple_Value > 0 && UI_Apple_Icon) Show_Text(Pickup_Flight::HUD_Point(UI_Apple_Icon), All_Apple_Value);
}

void ItemManager::GetAll_Churu() {
  int number = 0;
  Collect<Data_Churu>(&Pooling_Item::List_Item_Churu, number, All_Churu_Value, Any, SendAll<Data_Churu>);
  if (All_Churu_Value > 0 && UI_Churu_Icon) Show_Text(Pickup_Flight::HUD_Point(UI_Churu_Icon), All_Churu_Value);
}

void ItemManager::GetAll_Wool() {
  int number = 0;
  Collect<Data_Wool>(&Pooling_Item::List_Item_Wool, number, All_Wool_Value, Any, SendAll<Data_Wool>);
  // The room decides only about the text: wool is collected and summed whichever room is on
  // screen.
  bool inHairRoom = ScreenControl::instance && ScreenControl::instance->Room_Num == kHairRoom;
  if (All_Wool_Value > 0 && inHairRoom && UI_Wool_Icon)
    Show_Text(Pickup_Flight::HUD_Point(UI_Wool_Icon), All_Wool_Value);
}

void ItemManager::GetAll_Honor() {
  int number = 0;
  Collect<Data_Honor>(&Pooling_Item::List_Item_Honor, number, All_Honor_Value, Any, SendAll<Data_Honor>);
  // Continues the count and the sum of the ordinary honor items, as GetAll_Apple does for its two
  // pools.
  Collect<Data_Honor_ByEmperor>(&Pooling_Item::List_Item_HonorByEmperor, number, All_Honor_Value, Any,
                                [](Data_Honor_ByEmperor& h) {
                                  h.inCollectAll = true;
                                  h.GetAll_Item();
                                });
  if (All_Honor_Value > 0 && UI_Honor_Icon) Show_Text(Pickup_Flight::HUD_Point(UI_Honor_Icon), All_Honor_Value);
}

// ---- Arrivals ----

void ItemManager::GetItem_Apple_Action(const std::string& room, int id) {
  // Sound and punch come first and do not depend on the slot, so they also happen when the sum was
  // already credited or the room is unknown.
  Arrival(UI_Apple_Icon, kPunchApple);
  if (int* slot = Apple_Slot(room, id)) Credit_Apple(*slot);
}

void ItemManager::GetItem_Churu_Action(const std::string& room, int id) {
  Arrival(UI_Churu_Icon, kPunchChuru);
  if (int* slot = Churu_Slot(room, id)) Credit_Churu(*slot);
}

void ItemManager::GetItem_Wool_Action(int id) {
  Arrival(UI_Wool_Icon, kPunchWool);
  if (int* slot = Slot(Hair_Wool_Value, id, "Hair_Wool_Value")) Credit_Wool(*slot);
}

void ItemManager::GetItem_Honor_Action(int id) {
  Arrival(UI_Honor_Icon, kPunchHonor);
  // Honor sums are doubles, unlike the int sums of the other resources, hence the different
  // pointer type.
  if (double* slot = Slot(Rest_Honor_Value, id, "Rest_Honor_Value")) Credit_Honor(*slot);
}

void ItemManager::GetAll_Apple_ByEmperor_Action() {
  Arrival(UI_Apple_Icon, kPunchApple);
  Credit_Apple(Emperor_Apple_Value);
}

void ItemManager::GetAll_Honor_ByEmperor_Action() {
  Arrival(UI_Honor_Icon, kPunchHonor);
  Credit_Honor(Emperor_Honor_Value);
}

void ItemManager::GetAll_Apple_OfflineSaleWig_Action() {
  Arrival(UI_Apple_Icon, kPunchApple);
  Credit_Apple(OfflineSaleWig_Apple_Value);
}

void ItemManager::GetAll_Apple_Action() {
  Arrival(UI_Apple_Icon, kPunchApple);
  // Holds the ordinary and the emperor apples of a collect-all together, so this one credit covers
  // both pools.
  Credit_Apple(All_Apple_Value);
}

void ItemManager::GetAll_Churu_Action() {
  Arrival(UI_Churu_Icon, kPunchChuru);
  Credit_Churu(All_Churu_Value);
}

void ItemManager::GetAll_Wool_Action() {
  Arrival(UI_Wool_Icon, kPunchWool);
  Credit_Wool(All_Wool_Value);
}

void ItemManager::GetAll_Honor_Action() {
  Arrival(UI_Honor_Icon, kPunchHonor);
  Credit_Honor(All_Honor_Value);
}

// Credits the amount passed in and leaves Emperor_Apple_Value alone: Credit_Apple zeroes just this
// by-value parameter.
void ItemManager::GetItem_Apple_ByEmperor_Action(int value) {
  Arrival(UI_Apple_Icon, kPunchApple);
  Credit_Apple(value);
}

void ItemManager::GetItem_Honor_ByEmperor_Action(int value) {
  Arrival(UI_Honor_Icon, kPunchHonor);
  // Credit_Honor takes a double by reference, to which an int cannot bind, so the amount goes
  // through a local copy.
  double honor = value;
  Credit_Honor(honor);
}

void ItemManager::GetItem_Apple_OfflineSaleWig_Action(int value) {
  Arrival(UI_Apple_Icon, kPunchApple);
  Credit_Apple(value);
}

// Every resource shares the one arrival sound; the icon and the punch strength differ. Without an
// icon or a GameManager the sound still plays.
void ItemManager::Arrival(GameObject* icon, float punch) {
  Sound(kSoundGetApple);
  if (GameManager::instance && icon) GameManager::instance->Punch_Scale_Size(icon, punch);
}

// The sum is cleared before the credit, so nothing the credit sets off can
// count it a second time.
void ItemManager::Credit_Apple(int& sum) {
  int value = sum;
  sum = 0;
  // For three items worth 30 in all, the first arrival passes on 30; the other two read 0 and skip
  // the update.
  if (value != 0 && ResourcesManager::instance) ResourcesManager::instance->Update_Apple("+", value, 1);
}

void ItemManager::Credit_Churu(int& sum) {
  int value = sum;
  sum = 0;
  if (value != 0 && ResourcesManager::instance) ResourcesManager::instance->Update_Churu("+", value, 1);
}

void ItemManager::Credit_Wool(int& sum) {
  int value = sum;
  sum = 0;
  if (value != 0 && ResourcesManager::instance) ResourcesManager::instance->Update_Wool("+", value);
}

void ItemManager::Credit_Honor(double& sum) {
  double value = sum;
  sum = 0;
  if (value != 0 && ResourcesManager::instance) ResourcesManager::instance->Update_Honor("+", value, 1);
}

void ItemManager::Sound(int id) { SoundManager::Play(id); }

bool ItemManager::Check_Trash() const {
  auto* user = Json_UserData::instance;
  // Strictly more than the limit: four pieces still allow service, five refuse it. Without user
  // data the answer is false, so guests are served.
  return user && user->UserData && int(user->UserData->UserData_Trash_Count) > kTrashRefusal;
}
