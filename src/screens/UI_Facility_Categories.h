#pragma once
// The facility categories of the three rooms: base ids, the keys the tables and
// the rooms' equip operations share, the pictures of their items, and a view
// of an item row that reads the same whichever room's table holds it.
#include <memory>
#include <string>
#include <vector>

#include "platform/masked.h"

namespace facility {

enum Room : int { kMassage = 0, kHair = 1, kRest = 2 };
inline constexpr int kRooms = 3;

// What the first purchase in a category builds in its room.
enum class Place { None, Table, Chair, SaleStand, Cushion };

struct Category {
  Room room;
  int baseId;
  const char* key;
  const char* icons;  // the name of its icon sprite array
  bool perMinute;     // line 01 counts apples a minute
  Place place;
  int placeNumber;  // the table, chair or cushion it builds
};

// Every category, in the menus' order.
const std::vector<Category>& Categories();
const Category* Category_Of(int baseId);
const Category* Category_Of(const std::string& key);
std::vector<const Category*> Categories_Of(Room room);

// An icon sprite array by name ("Icon_Massage_Table" ...): entry k pictures item k.
const std::vector<std::string>& Icon_Sprites(const std::string& arrayName);
inline const std::vector<std::string>& Icon_Sprites(const Category& c) { return Icon_Sprites(c.icons); }

// One item row of a category, read through whichever room's record holds it;
// `get` and `set` write the table's own record.
struct Item {
  std::shared_ptr<void> record;  // keeps the row alive while the view is held
  MaskedInt* get = nullptr;
  MaskedInt* set = nullptr;
  int index = 0, ability = 0, addHonor = 0, needHonor = 0, price = 0;
  int special = -1;         // massage rows only
  double cushionTime = -1;  // rest-room rows only
  std::string name, content, field01, field02, field03;
};

// The category's rows in table order; empty when its table is not loaded or the key is not one.
std::vector<Item> Items(const Category& category);

}  // namespace facility
