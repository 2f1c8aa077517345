/*
 * Holds the fixed list of facility categories, looks them up by base id, key or room, names the
 * pictures for each icon array, and turns a category's table rows into views of one common shape.
 * Items picks the room's table and a set of member pointers naming that room's columns; Views
 * walks the rows and View fills one Item from each. The category and sprite lists are built at
 * first use and do not change afterwards, so callers may keep pointers and references into them.
 * Item lists are built anew at each call, yet their get and set pointers lead back into the
 * table's own records.
 */
#include "screens/UI_Facility_Categories.h"

#include <map>

#include "tables/Json_Hair_Object.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Rest_Object.h"
#include "tables/ObjectBands.h"

namespace facility {

// The list's order carries meaning: Categories_Of keeps it, and a detail popup that nobody filled
// opens on its room's first entry. Both Category_Of overloads return pointers into this vector, so
// it has to stay constant once built.
const std::vector<Category>& Categories() {
  using object_band::Of;
  constexpr int kMassageBand = object_band::kMassage, kHairBand = object_band::kHair, kRestBand = object_band::kRest;
  // Tables, chairs, mirrors and cushions share one picture array per kind but have a key each, and
  // so rows of their own. The place number counts from 0 while the key counts from 1: "Table_03"
  // builds table 2. With Place::None the number is not read.
  static const std::vector<Category> all = {
      {kMassage, Of(kMassageBand, 0), "Table_01", "Icon_Massage_Table", false, Place::Table, 0},
      {kMassage, Of(kMassageBand, 1), "Table_02", "Icon_Massage_Table", false, Place::Table, 1},
      {kMassage, Of(kMassageBand, 2), "Table_03", "Icon_Massage_Table", false, Place::Table, 2},
      {kMassage, Of(kMassageBand, 3), "Table_04", "Icon_Massage_Table", false, Place::Table, 3},
      {kMassage, Of(kMassageBand, 4), "Table_05", "Icon_Massage_Table", false, Place::Table, 4},
      {kMassage, Of(kMassageBand, 5), "Table_06", "Icon_Massage_Table", false, Place::Table, 5},
      {kMassage, Of(kMassageBand, 6), "Massage_Counter", "Icon_Massage_Counter", false, Place::None, 0},
      {kMassage, Of(kMassageBand, 7), "Massage_Window", "Icon_Massage_Window", true, Place::None, 0},
      {kMassage, Of(kMassageBand, 8), "Massage_Frame", "Icon_Massage_Frame", true, Place::None, 0},
      {kMassage, Of(kMassageBand, 9), "Massage_Rug", "Icon_Massage_Rug", true, Place::None, 0},
      {kMassage, Of(kMassageBand, 10), "Massage_Pond", "Icon_Massage_Pond", true, Place::None, 0},
      {kMassage, Of(kMassageBand, 11), "Massage_Prop", "Icon_Massage_Prop", true, Place::None, 0},
      {kHair, Of(kHairBand, 0), "Hair_SaleStand", "Icon_Hair_Salestand", false, Place::SaleStand, 0},
      {kHair, Of(kHairBand, 1), "HairChair_01", "Icon_Hair_Chair", false, Place::Chair, 0},
      {kHair, Of(kHairBand, 2), "HairChair_02", "Icon_Hair_Chair", false, Place::Chair, 1},
      {kHair, Of(kHairBand, 3), "HairChair_03", "Icon_Hair_Chair", false, Place::Chair, 2},
      {kHair, Of(kHairBand, 4), "HairChair_04", "Icon_Hair_Chair", false, Place::Chair, 3},
      {kHair, Of(kHairBand, 5), "Hair_Mirror_01", "Icon_Hair_Mirror", true, Place::None, 0},
      {kHair, Of(kHairBand, 6), "Hair_Mirror_02", "Icon_Hair_Mirror", true, Place::None, 0},
      {kHair, Of(kHairBand, 7), "Hair_Mirror_03", "Icon_Hair_Mirror", true, Place::None, 0},
      {kHair, Of(kHairBand, 8), "Hair_Mirror_04", "Icon_Hair_Mirror", true, Place::None, 0},
      {kHair, Of(kHairBand, 9), "Hair_Prop", "Icon_Hair_Prop", true, Place::None, 0},
      {kHair, Of(kHairBand, 10), "Hair_Lamp", "Icon_Hair_Lamp", true, Place::None, 0},
      {kHair, Of(kHairBand, 11), "Hair_Train", "Icon_Hair_Train", true, Place::None, 0},
      {kRest, Of(kRestBand, 0), "Cushion_01", "Icon_Restroom_Cushion", false, Place::Cushion, 0},
      {kRest, Of(kRestBand, 1), "Cushion_02", "Icon_Restroom_Cushion", false, Place::Cushion, 1},
      {kRest, Of(kRestBand, 2), "Cushion_03", "Icon_Restroom_Cushion", false, Place::Cushion, 2},
      {kRest, Of(kRestBand, 3), "Restroom_Bookcase", "Icon_Restroom_Bookcase", true, Place::None, 0},
      {kRest, Of(kRestBand, 4), "Restroom_Snackbar", "Icon_Restroom_Snackbar", true, Place::None, 0},
      {kRest, Of(kRestBand, 5), "Restroom_Rug", "Icon_Restroom_Rug", true, Place::None, 0},
      {kRest, Of(kRestBand, 6), "Restroom_FaceRug", "Icon_Restroom_FaceRug", true, Place::None, 0},
  };
  return all;
}

// Matches the base id exactly and does no range search, so the id of a later item, such as base +
// 2, is not traced back to its category.
const Category* Category_Of(int baseId) {
  for (const Category& c : Categories())
    if (c.baseId == baseId) return &c;
  return nullptr;
}

const Category* Category_Of(const std::string& key) {
  for (const Category& c : Categories())
    if (key == c.key) return &c;
  return nullptr;
}

// A room's entries are pointers into the static list, so they outlive the returned vector.
std::vector<const Category*> Categories_Of(Room room) {
  std::vector<const Category*> out;
  for (const Category& c : Categories())
    if (c.room == room) out.push_back(&c);
  return out;
}

namespace {

// The rooms' own looks of each kind of object, look 0 first, as many as a category has items.
std::vector<std::string> Looks(const std::string& stem, int count, const std::string& first = {}) {
  // Looks("Massage_Mat", 3) gives Massage_Mat_0, _1 and _2. A non-empty `first` replaces only
  // entry 0: Looks("Hair_Chair", 3, "Hair_Chair") gives Hair_Chair, Hair_Chair_1 and Hair_Chair_2.
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(i == 0 && !first.empty() ? first : stem + "_" + std::to_string(i));
  return out;
}

}  // namespace

const std::vector<std::string>& Icon_Sprites(const std::string& arrayName) {
  // The array length also caps how many cells the detail popup shows, so a category that gains a
  // row needs a longer array here as well.
  constexpr int kItems = 3;
  constexpr int kStands = 4;
  static const std::map<std::string, std::vector<std::string>> arrays = {
      {"Icon_Massage_Table", Looks("Massage_Mat", kItems)},
      {"Icon_Massage_Counter", Looks("Massage_Counter", kItems)},
      {"Icon_Massage_Window", Looks("Massage_Window", kItems)},
      {"Icon_Massage_Frame", Looks("Massage_Frame", kItems)},
      {"Icon_Massage_Rug", Looks("Massage_Rug", kItems)},
      {"Icon_Massage_Pond", Looks("Massage_Pond", kItems)},
      {"Icon_Massage_Prop", Looks("Massage_Prop", kItems)},
      {"Icon_Hair_Salestand", Looks("SaleStand", kStands, "Object_SaleStand")},
      {"Icon_Hair_Chair", Looks("Hair_Chair", kItems, "Hair_Chair")},
      {"Icon_Hair_Mirror", Looks("Hair_Mirror", kItems, "Hair_Mirror")},
      {"Icon_Hair_Prop", Looks("Hair_Prop", kItems)},
      {"Icon_Hair_Lamp", Looks("Hair_Lamp", kItems, "Object_Lamp")},
      {"Icon_Hair_Train", Looks("Hair_Train", kItems, "Object_Train")},
      {"Icon_Restroom_Cushion", Looks("Rest_Cushion", kItems, "Rest_Cushion")},
      {"Icon_Restroom_Bookcase", Looks("Restroom_Bookcase", kItems)},
      {"Icon_Restroom_Snackbar", Looks("Restroom_Snackbar", kItems)},
      {"Icon_Restroom_Rug", Looks("Restroom_Rug", kItems)},
      {"Icon_Restroom_FaceRug", Looks("Restroom_FaceRug", kItems)},
  };
  // An unknown name gets this shared empty list; being static, it can be returned by reference
  // like the others.
  static const std::vector<std::string> none;
  auto it = arrays.find(arrayName);
  return it == arrays.end() ? none : it->second;
}

namespace {

// Maps one room's column names to the common ones, as pointers to members, so that View can be
// written once for three unrelated row types.
template <typename Row>
struct Fields {
  MaskedInt Row::*get;
  MaskedInt Row::*set;
  MaskedInt Row::*ability;
  MaskedInt Row::*addHonor;
  MaskedInt Row::*needHonor;
  MaskedInt Row::*price;
  MaskedString Row::*name;
  MaskedString Row::*content;
  MaskedString Row::*field01;
  MaskedString Row::*field02;
  MaskedString Row::*field03;
};

template <typename Row>
Item View(const std::shared_ptr<Row>& row, const Fields<Row>& f) {
  Item item;
  // The Item shares ownership of the row with its type erased; without it, the raw get and set
  // pointers taken below could dangle if the table let the row go. Everything after those two is a
  // copy made now, so later changes to the row need a new view.
  item.record = row;
  item.get = &((*row).*f.get);
  item.set = &((*row).*f.set);
  item.index = row->index;
  item.ability = (*row).*f.ability;
  item.addHonor = (*row).*f.addHonor;
  item.needHonor = (*row).*f.needHonor;
  item.price = (*row).*f.price;
  item.name = (*row).*f.name;
  item.content = (*row).*f.content;
  item.field01 = (*row).*f.field01;
  item.field02 = (*row).*f.field02;
  item.field03 = (*row).*f.field03;
  return item;
}

// `more` reads what only that room's rows have.
template <typename Table, typename Row>
std::vector<Item> Views(Table* table, const std::string& key, const Fields<Row>& f,
                        void (*more)(const Row&, Item&) = nullptr) {
  std::vector<Item> out;
  auto* list = table ? table->Category_List(key) : nullptr;
  if (!list) return out;
  for (const auto& row : *list) {
    // Null rows are skipped, which moves later rows down: with a null at position 1, the row at
    // position 2 becomes entry 1 of the result.
    if (!row) continue;
    out.push_back(View(row, f));
    if (more) more(*row, out.back());
  }
  return out;
}

}  // namespace

std::vector<Item> Items(const Category& category) {
  switch (category.room) {
    case kMassage: {
      using R = Data_MassageObject;
      // Filled by position, so the order must follow the declaration of Fields. Two integer
      // columns swapped here would still compile and would show one value as the other.
      static const Fields<R> f{&R::Massage_get,       &R::Massage_set,        &R::Massage_add_ability,
                               &R::Massage_add_honor, &R::Massage_need_honor, &R::Massage_buy,
                               &R::Massage_name,      &R::Massage_content,    &R::Massage_field_01,
                               &R::Massage_field_02,  &R::Massage_field_03};
      // The template arguments are spelled out because a lambda does not convert to a function
      // pointer while `Row` is still being deduced from that parameter. The hair call below passes
      // no lambda and can leave them to deduction.
      return Views<Json_MassageObject, R>(Json_MassageObject::instance, category.key, f,
                                          [](const R& row, Item& item) { item.special = row.Massage_special; });
    }
    case kHair: {
      using R = Data_HairObject;
      static const Fields<R> f{&R::Hair_get,        &R::Hair_set,      &R::Hair_add_ability, &R::Hair_add_honor,
                               &R::Hair_need_honor, &R::Hair_buy,      &R::Hair_name,        &R::Hair_content,
                               &R::Hair_field_01,   &R::Hair_field_02, &R::Hair_field_03};
      // With no extra reader, special and cushionTime keep their default of -1.
      return Views(Json_Hair_Object::instance, category.key, f);
    }
    case kRest: {
      using R = Data_RestObject;
      static const Fields<R> f{&R::Restroom_get,       &R::Restroom_set,        &R::Restroom_add_ability,
                               &R::Restroom_add_honor, &R::Restroom_need_honor, &R::Restroom_buy,
                               &R::Restroom_name,      &R::Restroom_content,    &R::Restroom_field_01,
                               &R::Restroom_field_02,  &R::Restroom_field_03};
      return Views<Json_Rest_Object, R>(Json_Rest_Object::instance, category.key, f,
                                        [](const R& row, Item& item) { item.cushionTime = row.Restroom_cushion_time; });
    }
  }
  return {};
}

}  // namespace facility
