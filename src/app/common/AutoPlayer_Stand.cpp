// The hair shop's sale stand as a player gets it: saved for, its space bought
// and built (with the videos that shorten the wait), then the stand itself
// bought in the facility popup, whose first purchase starts the wig lessons;
// after them, wigs are crafted and put on the stand.
#include <string>
#include <vector>

#include "app/common/AutoPlayer.h"
#include "core/ResourcesManager.h"
#include "platform/popup.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "screens/UI_Facility_Categories.h"
#include "screens/UI_Facility_Menu_Detail.h"
#include "screens/UI_Hairshop_Opening.h"
#include "screens/UI_Salestand.h"
#include "screens/UI_Salestand_Wig_Craft.h"
#include "screens/UI_Salestand_Wig_Detail.h"
#include "services/ToolAdsManager.h"
#include "shop/CraftManager.h"
#include "shop/Data_Hair_SaleStand.h"
#include "shop/HairManager.h"
#include "shop/Room_Taps.h"
#include "tables/CalcurationCraftWig.h"
#include "tables/CalcurationWig.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_Salestand_Item.h"

namespace {
constexpr const char* kStandKey = "Hair_SaleStand";
enum Build : int { kNoSpace = 0, kBuilding = 1, kBuilt = 2 };

int Apples() { return ResourcesManager::instance ? int(ResourcesManager::instance->Value_Apple) : 0; }
double Honor() { return ResourcesManager::instance ? double(ResourcesManager::instance->Value_Honor) : 0; }

// The stand's first look: what the facility popup sells when none is owned.
struct Stand_Price {
  bool owned = true;
  int apples = 0;
  int honor = 0;
};
Stand_Price Stand() {
  const facility::Category* category = facility::Category_Of(kStandKey);
  if (!category) return {};
  const auto& items = AutoPlayer::Catalogue(*category);
  if (items.empty()) return {};
  for (const auto& item : items)
    if (item.get && *item.get == 1) return {};
  return {false, items.front().price, items.front().needHonor};
}

// The first wig, which the stand's lesson has the player learn at once.
int First_Wig_Price() {
  const auto* wigs = Json_Hair_Wig::instance;
  if (!wigs || wigs->List_Hair_Wig.empty()) return 0;
  const Data_Wig& wig = *wigs->List_Hair_Wig.front();
  return int(wig.Hair_Wig_Get) == 1 ? 0 : int(wig.Hair_Wig_Buy);
}

int Build_State() {
  const Data_User* user = room::User();
  return user && int(user->UserData_Hair_Open) == 1 ? int(user->UserData_Hair_Salestand_Open) : -1;
}
}  // namespace

int AutoPlayer::Room_Savings() {
  // The hair shop comes first, once the honor opens it.
  if (Build_State() < 0) return Honor() >= HairManager::kShopHonor ? HairManager::kShopApples : 0;
  switch (Build_State()) {
    case kNoSpace: return UI_Salestand_Popup_Buy::kFieldApples;
    // While the space is built the stand's own price and its first wig's are
    // put by, so the stand is bought when the build ends and its lesson can be followed.
    case kBuilding:
    case kBuilt: return Stand().apples + First_Wig_Price();
    default: return 0;
  }
}

bool AutoPlayer::Buy_Salestand() {
  auto* hair = HairManager::instance;
  if (!Ready(kStand) || !hair) return false;
  const int state = Build_State();
  if (state == kNoSpace) {
    if (Apples() < UI_Salestand_Popup_Buy::kFieldApples) return false;
    return Start(kStand, {Tap_Object(hair->Salestand_Buy), Tap_In(UI_Salestand_Popup_Buy::kPopup, "Salestand_Buy")});
  }
  const Stand_Price stand = Stand();
  if (state != kBuilt || stand.owned || Apples() < stand.apples + First_Wig_Price() || Honor() < stand.honor)
    return false;
  // The stand not bought yet opens the facility popup on its own page.
  return Start(kStand,
               {Tap_Object(hair->Object_SaleStand), Tap_In(facility::kDetailPopups[facility::kHair], "Button_Buy")});
}

bool AutoPlayer::Shorten_Salestand_Build() {
  auto* hair = HairManager::instance;
  const Data_User* user = room::User();
  if (!Ready(kStandVideo) || !hair || !user || Build_State() != kBuilding) return false;
  if (double(user->UserData_Hair_Salestand_Cooltime) <= 0) return false;
  const std::string offer = UI_Salestand_Popup_Ad::kPopup;
  // The offer closes itself once its video has paid; when no video came it is cancelled.
  auto leave = [this, offer] {
    if (ToolAdsManager::instance && ToolAdsManager::instance->IsVideoInFlight()) return Outcome::Again;
    if (!rt_.popups().Visible(offer)) return Outcome::Skipped;
    return Try_Tap(offer, "Salestand_Cancle", false);
  };
  return Start(kStandVideo, {Tap_Object(hair->Salestand_Cooltime), Tap_In(offer, "Salestand_ViewAd"), leave});
}

namespace {
using Calcuration_Data_Hair::CalcurationCraftWig;
using Calcuration_Data_Hair::CalcurationWig;
int Wool() { return ResourcesManager::instance ? int(ResourcesManager::instance->Value_Wool) : 0; }

// The slot a wig kind goes on: the one it stands on already, else the first empty one; -1 when none.
int Slot_For(int wig_index) {
  const auto& slots = Json_Salestand_Item::instance->List_Salestand_Item;
  int empty = -1;
  for (int n = 0; n < int(slots.size()); ++n) {
    const int on = slots[size_t(n)]->Salestand_Item_Index;
    if (on == wig_index) return n;
    if (on == -1 && empty < 0) empty = n;
  }
  return empty;
}

// How many wigs of the kind stand on its slots.
int On_Stand(int wig_index) {
  int on = 0;
  for (const auto& slot : Json_Salestand_Item::instance->List_Salestand_Item)
    if (int(slot->Salestand_Item_Index) == wig_index) on += int(slot->Salestand_Item_Value);
  return on;
}

bool Craftable(const Data_Wig& wig, int count, int apples) {
  return CalcurationCraftWig::CalcurationCraftWigPrice(wig.index, wig.Hair_Wig_Lv, count) <= apples &&
         CalcurationCraftWig::CalcurationCraftWigMaterial(wig.index, wig.Hair_Wig_Lv, count) <= Wool();
}
}  // namespace

bool AutoPlayer::Stock_Salestand() {
  auto* hair = HairManager::instance;
  auto* wigs = Json_Hair_Wig::instance;
  auto* tutorial = Json_Tutorial::instance;
  if (!Ready(kWigs) || !hair || !wigs || !Json_Salestand_Item::instance || !tutorial) return false;
  Data_Hair_SaleStand* stand = hair->Stand();
  if (!stand || !stand->isEnable || !Json_Tutorial::IsDone(tutorial->Tutorial_Salestand_Complete)) return false;
  const std::string shelf = UI_Salestand::kPopup;
  int crafting = 0;
  for (const auto& wig : wigs->List_Hair_Wig) crafting += double(wig->Hair_Wig_Craft_Time) > 0;
  const int spare = Apples() - Room_Savings();
  // A wig kind the stand has opened is learned as soon as the apples spare it: every kind is crafted once learned.
  for (int k = 0; k < int(wigs->List_Hair_Wig.size()); ++k) {
    const Data_Wig& wig = *wigs->List_Hair_Wig[size_t(k)];
    if (int(wig.Hair_Wig_Get) == 1 || int(wig.Hair_Wig_Open) != 1 || int(wig.Hair_Wig_Buy) > spare) continue;
    return Start(kWigs, {Tap_Object(hair->Object_SaleStand), Tap_In(shelf, "Sale_Item_" + std::to_string(k)),
                         Tap_In(UI_Salestand_Wig_Detail::kPopup, "Button_Learing"), Done("learn wig")});
  }
  // A kind whose crafts have filled its experience goes up a level on its card: its wigs sell dearer.
  for (int k = 0; k < int(wigs->List_Hair_Wig.size()); ++k) {
    const Data_Wig& wig = *wigs->List_Hair_Wig[size_t(k)];
    if (int(wig.Hair_Wig_Get) != 1 ||
        int(wig.Hair_Wig_Exp) < CalcurationWig::CalcurationWigMaxExp(wig.index, wig.Hair_Wig_Lv))
      continue;
    return Start(kWigs, {Tap_Object(hair->Object_SaleStand), Tap_In(shelf, "Sale_Item_" + std::to_string(k)),
                         Tap_In(UI_Salestand_Wig_Detail::kPopup, "Upgrade_Btn"), Done("level wig")});
  }
  // Learned wigs in stock go on the stand first.
  for (int k = 0; k < int(wigs->List_Hair_Wig.size()); ++k) {
    const Data_Wig& wig = *wigs->List_Hair_Wig[size_t(k)];
    if (int(wig.Hair_Wig_Get) != 1 || int(wig.Hair_Wig_Value) <= 0) continue;
    const int slot = Slot_For(wig.index);
    if (slot < 0) continue;
    // A chosen slot makes the next wig tapped go on it.
    return Start(kWigs, {Tap_Object(hair->Object_SaleStand), Tap_In(shelf, "Stand_Item_" + std::to_string(slot)),
                         Tap_In(shelf, "Sale_Item_" + std::to_string(k))});
  }
  if (crafting >= CraftManager::Craft_Limit()) return false;
  const int k = Kind_To_Craft(spare);
  if (k < 0) return false;
  const std::string craft = UI_Salestand_Wig_Craft::kPopup;
  // The slider's top is read off the popup: the most is ordered when it is paid for, else one.
  auto most_if_paid = [this, craft, row = wigs->List_Hair_Wig[size_t(k)], spare] {
    plat::GameObject* root = rt_.popups().Visible(craft);
    auto* screen = root ? root->GetComponentInChildren<UI_Salestand_Wig_Craft>() : nullptr;
    plat::GameObject* slider = screen ? screen->Craft_Slider : nullptr;
    if (!slider || !slider->slider) return Outcome::Waiting;
    if (!Craftable(*row, int(slider->slider->maxValue), spare)) return Outcome::Skipped;
    return Try_Tap(craft, "Button_Max", false);
  };
  return Start(kWigs, {Tap_Object(hair->Object_SaleStand), Tap_In(shelf, "Sale_Item_" + std::to_string(k)),
                       Tap_In(UI_Salestand_Wig_Detail::kPopup, "Craft_Btn"), most_if_paid,
                       Tap_In(craft, "Button_Craft"), Done("craft wig " + std::to_string(k))});
}

int AutoPlayer::Kind_To_Craft(int spare) {
  const auto* wigs = Json_Hair_Wig::instance;
  if (!wigs || !Json_Salestand_Item::instance) return -1;
  // Of the learned kinds out of stock, not crafting, with a slot to go on and paid for: the one
  // the stand holds fewest of, then the one that sells dearest. Crafting only the first kinds
  // over and over piles hundreds of them on their slots while the dearer ones are never made.
  int best = -1, best_on_stand = 0, best_price = 0;
  for (int k = 0; k < int(wigs->List_Hair_Wig.size()); ++k) {
    const Data_Wig& wig = *wigs->List_Hair_Wig[size_t(k)];
    if (int(wig.Hair_Wig_Get) != 1 || int(wig.Hair_Wig_Open) != 1 || int(wig.Hair_Wig_Value) > 0 ||
        double(wig.Hair_Wig_Craft_Time) > 0)
      continue;
    if (Slot_For(wig.index) < 0 || !Craftable(wig, 1, spare)) continue;
    const int on_stand = On_Stand(wig.index);
    const int price = CalcurationWig::CalcurationWigSellPrice(wig.index, wig.Hair_Wig_Lv);
    if (best < 0 || on_stand < best_on_stand || (on_stand == best_on_stand && price > best_price))
      best = k, best_on_stand = on_stand, best_price = price;
  }
  return best;
}
