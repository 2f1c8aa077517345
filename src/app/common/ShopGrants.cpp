#include "app/common/ShopGrants.h"

#include <algorithm>
#include <functional>
#include <map>

#include "core/ResourcesManager.h"
#include "core/UI_Popup_Cheat.h"
#include "guests/Guest_Special_Cricket.h"
#include "guests/Pooling_Guest.h"
#include "playerdata/Json_Guest.h"
#include "shop/Data_Hair_Chair.h"
#include "shop/Data_Hair_SaleStand.h"
#include "shop/Data_MassageTable.h"
#include "shop/Data_Rest_Cushion.h"
#include "shop/EmployeeManager.h"
#include "shop/HairManager.h"
#include "shop/MassageManager.h"
#include "shop/RestManager.h"
#include "platform/log.h"
#include "tables/Json_Hair_Wig.h"
#include "tables/Json_Salestand_Item.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Hair_Inven.h"

namespace {

constexpr int kStandWigs = 5;

struct Grant {
  bool takesAmount;
  // False when the room it needs is not loaded.
  std::function<bool(int)> apply;
};

// The developer menu's table operations use no field of the menu, so a menu
// that is not shown serves.
UI_Popup_Cheat Menu() { return {}; }

constexpr int kCricketRow = 1047;

bool Resources(const std::function<void(ResourcesManager&)>& credit) {
  if (!ResourcesManager::instance) return false;
  credit(*ResourcesManager::instance);
  return true;
}

// The menu marks the rows owned; placing what they own is the room's part, as a
// purchase does. A place already bought is left alone: buying it again would
// empty it under its guest or resting member.
bool Hair_Shop() {
  auto* room = HairManager::instance;
  if (!room) return false;
  Menu().Cheat_GetAll_Hair_Object();
  for (int i = 0; i < HairManager::kChairs; ++i)
    if (auto* chair = room->Chair(i); chair && !chair->isEnable) room->Buy_Chair(i);
  return true;
}

bool Massage_Room() {
  auto* room = MassageManager::instance;
  if (!room) return false;
  Menu().Cheat_GetAll_Massage_Object();
  for (int i = 0; i < int(room->List_Massage.size()); ++i) {
    plat::GameObject* spot = room->List_Massage[size_t(i)];
    if (auto* table = spot ? spot->GetComponent<Data_MassageTable>() : nullptr; table && !table->isEnable)
      room->MassageTable_Buy(i);
  }
  return true;
}

bool Rest_Room() {
  auto* room = RestManager::instance;
  if (!room) return false;
  Menu().Cheat_GetAll_Restroom_Object();
  for (int i = 0; i < int(room->List_Cushions.size()); ++i)
    if (auto* cushion = room->Cushion(i); cushion && !cushion->isEnable) room->Restroom_Cushion_Buy(i);
  return true;
}

// One hair member, hired as the hiring popup's accept does: into the first
// empty place, at the first free position.
bool Hair_Staff() {
  auto* hiring = EmployeeManager::instance;
  auto* staff = Json_Staff_Hair::instance;
  auto* places = Json_Staff_Hair_Inven::instance;
  if (!hiring || !staff || !places) return false;
  auto place = std::find_if(places->List_Hair_Inven.begin(), places->List_Hair_Inven.end(),
                            [](const auto& p) { return int(p->Staff_Hair_inven_index) < 0; });
  const auto& rows = staff->List_Staff_Hair;
  auto free = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return int(r->Staff_Hair_get) != 1; });
  if (place == places->List_Hair_Inven.end() || free == rows.end()) {
    plat::Log::Info("Every hair staff place is taken; nobody hired");
    return true;
  }
  hiring->Employee_Staff_Hair("Hair", int(free - rows.begin()), *place);
  hiring->Pick_Employee();
  return true;
}

// The first wig learned and five of it on the sale stand's first slot, as the
// stand screen's placing leaves them, so that the stand has something to sell.
bool Stand_Wigs() {
  auto* wigs = Json_Hair_Wig::instance;
  auto* slots = Json_Salestand_Item::instance;
  if (!wigs || !slots || wigs->List_Hair_Wig.empty() || slots->List_Salestand_Item.empty()) return false;
  Data_Wig& wig = *wigs->List_Hair_Wig.front();
  wig.Hair_Wig_Open = 1;
  wig.Hair_Wig_Get = 1;
  Data_Salestand& slot = *slots->List_Salestand_Item.front();
  if (int(slot.Salestand_Item_Index) != -1 && int(slot.Salestand_Item_Index) != int(wig.index)) {
    plat::Log::Info("The sale stand's first slot holds another wig; none added");
    return true;
  }
  slot.Salestand_Item_Index = int(wig.index);
  slot.Salestand_Item_Value = int(slot.Salestand_Item_Value) + kStandWigs;
  slots->Save_Json_Salestand_Item();
  wigs->Save_Json_Hair_Wig();
  if (auto* room = HairManager::instance; room && room->Object_SaleStand)
    if (auto* stand = room->Object_SaleStand->GetComponent<Data_Hair_SaleStand>()) stand->Check_WigStand();
  return true;
}

// The spaceship brings the space rabbit as the developer menu's call does; one
// already visiting is left to its visit.
bool Space_Rabbit() {
  if (!Pooling_Guest::instance) return false;
  if (!Pooling_Guest::instance->Get_Special_SpaceShip() || !Pooling_Guest::instance->Get_Special_SpaceRabbit())
    plat::Log::Info("The space rabbit or its ship is visiting already; none called");
  Menu().Spawn_Cheat_Spacerabbit();
  return true;
}

bool Staff() {
  Menu().Get_All_Dictionary();
  return true;
}

// A special guest invited as the developer menu does; one already in the shop is left alone.
bool Special_Guest(void (UI_Popup_Cheat::*spawn)()) {
  if (!Pooling_Guest::instance) return false;
  UI_Popup_Cheat menu = Menu();
  (menu.*spawn)();
  return true;
}

// The cricket has no button of its own: it comes as the night brings it, whatever the hour.
bool Special_Cricket() {
  auto* pool = Pooling_Guest::instance;
  plat::GameObject* cricket = pool ? pool->Get_Special_Cricket() : nullptr;
  auto* visit = cricket ? cricket->GetComponent<Guest_Special_Cricket>() : nullptr;
  if (!visit || !Json_Guest::instance) return false;
  for (const auto& row : Json_Guest::instance->List_Guest_Normal)
    if (int(row->index) == kCricketRow) visit->data_special = row;
  cricket->position = {UI_Popup_Cheat::kSpecialMinX, UI_Popup_Cheat::kSpecialY, 0};
  cricket->SetActive(true);
  visit->Invite_Special_Guest();
  return true;
}

const std::map<std::string, Grant>& Grants() {
  static const std::map<std::string, Grant> grants = {
      {"apples", {true, [](int n) { return Resources([n](auto& r) { r.Update_Apple("+", n, 1); }); }}},
      {"honor", {true, [](int n) { return Resources([n](auto& r) { r.Update_Honor("+", n, 1); }); }}},
      {"churu", {true, [](int n) { return Resources([n](auto& r) { r.Update_Churu("+", n, 1); }); }}},
      {"wool", {true, [](int n) { return Resources([n](auto& r) { r.Update_Wool("+", n); }); }}},
      {"hair-shop", {false, [](int) { return Hair_Shop(); }}},
      {"massage-room", {false, [](int) { return Massage_Room(); }}},
      {"rest-room", {false, [](int) { return Rest_Room(); }}},
      {"hair-staff", {false, [](int) { return Hair_Staff(); }}},
      {"business-staff", {false, [](int) { return Staff(); }}},
      {"stand-wigs", {false, [](int) { return Stand_Wigs(); }}},
      {"special-emperor", {false, [](int) { return Special_Guest(&UI_Popup_Cheat::Spawn_Cheat_EmeperorNyang); }}},
      {"special-giraffe", {false, [](int) { return Special_Guest(&UI_Popup_Cheat::Spawn_Cheat_Giraffe); }}},
      {"special-hotdog", {false, [](int) { return Special_Guest(&UI_Popup_Cheat::Spawn_Cheat_Hotdog); }}},
      {"special-cricket", {false, [](int) { return Special_Cricket(); }}},
      {"special-humanbird", {false, [](int) { return Special_Guest(&UI_Popup_Cheat::Spawn_Cheat_Humanbird); }}},
      {"special-polibear", {false, [](int) { return Special_Guest(&UI_Popup_Cheat::Spawn_Cheat_Polibear); }}},
      {"special-spacerabbit", {false, [](int) { return Space_Rabbit(); }}},
      {"everything",
       {false, [](int) { return Massage_Room() && Hair_Shop() && Hair_Staff() && Rest_Room() && Staff(); }}},
  };
  return grants;
}

}  // namespace

bool GrantKnown(const std::string& what) { return Grants().contains(what); }

bool GrantTakesAmount(const std::string& what) {
  auto it = Grants().find(what);
  return it != Grants().end() && it->second.takesAmount;
}

const std::string& GrantKinds() {
  static const std::string kinds = [] {
    std::string all;
    for (const auto& [name, grant] : Grants()) all += (all.empty() ? "" : ", ") + name;
    return all;
  }();
  return kinds;
}

std::optional<std::string> GrantToShop(const std::string& what, int amount) {
  auto it = Grants().find(what);
  if (it == Grants().end()) return "knows " + GrantKinds() + ", not \"" + what + "\"";
  if (!it->second.apply(amount)) return "no shop is loaded to take " + what;
  plat::Log::Info("Granted " + what + (it->second.takesAmount ? " " + std::to_string(amount) : std::string()));
  return std::nullopt;
}
