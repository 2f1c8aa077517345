/*
 * Describes the store's offers to the shared table code and splits them by index into the booster
 * pack, apple and wool lists. It also hands out the booster pack as a single offer, with a
 * stand-by row when its list is empty, so callers get a usable pointer either way.
 */
#include "playerdata/Json_Store.h"

Data_Store::Data_Store(int id, int kind, int value, const std::string& price, int count, int max_count,
                       double remaintime, double cooltime)
    : index(id),
      Shop_Kind(kind),
      Shop_Money_Value(value),
      Shop_Price(price),
      Shop_Buy_Count(count),
      Shop_Buy_Max_Count(max_count),
      Shop_Remaintime(remaintime),
      Shop_Cooltime(cooltime) {}

const FieldList<Data_Store>& Data_Store::Fields() {
  // The cool-down is held and saved as a double ("300.0"), so it is read back
  // as one too; an integer reader would refuse every later load.
  static const FieldList<Data_Store> fields = {
      {"index", &Data_Store::index, true},
      {"Shop_Kind", &Data_Store::Shop_Kind},
      {"Shop_Money_Value", &Data_Store::Shop_Money_Value},
      {"Shop_Price", &Data_Store::Shop_Price},
      {"Shop_Buy_Count", &Data_Store::Shop_Buy_Count, true, kNotNegative},
      {"Shop_Buy_Max_Count", &Data_Store::Shop_Buy_Max_Count},
      {"Shop_Remaintime", &Data_Store::Shop_Remaintime, true},
      {"Shop_Cooltime", &Data_Store::Shop_Cooltime, true},
  };
  return fields;
}

TableInfo Json_Store::Info() {
  return {"00_Json/JsonData_20_Shop",
          "Store",
          "Store",
          "Successfully updated Store data",
          "Got error setting user data Ancestor to Store",
          "Store",
          TableFamily::MatchByIndex};
}

int Json_Store::CategoryOf(const Data_Store& row) const {
  const int id = row.index;
  // The results are positions in Lists(): 100 gives 0, 115 gives 1, 120 gives 2. The gaps belong
  // to no list, so 105 gives -1.
  if (id == kBoosterPackIndex) return 0;
  if (id >= 110 && id <= 119) return 1;
  if (id >= 120 && id <= 129) return 2;
  return -1;
}

std::shared_ptr<Data_Store> Json_Store::Data_BoosterPack() {
  // Checked first on each call, so a real row wins even after the stand-by was made.
  if (!List_Data_BoosterPack.empty()) return List_Data_BoosterPack.front();
  // A null pointer means the lack is not yet logged. Later calls share one stand-by row, which is
  // in no list and so is not saved with them.
  if (!missingBooster_) {
    plat::Log::Error("The shop table has no booster pack (index 100); it is not sold");
    missingBooster_ = std::make_shared<Data_Store>();
    missingBooster_->index = kBoosterPackIndex;
  }
  return missingBooster_;
}
