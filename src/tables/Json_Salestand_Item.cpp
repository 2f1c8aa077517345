/*
 * Describes a sale stand slot's fields to the shared table code, and gives it the table's storage
 * keys and log texts.
 */
#include "tables/Json_Salestand_Item.h"

#include "tables/SavedRanges.h"

const FieldList<Data_Salestand>& Data_Salestand::Fields() {
  using R = Data_Salestand;
  // The wig kind and the count each name a range for saved values; index has none.
  static const FieldList<R> fields = {
      {"index", &R::index, true},
      {"Salestand_Item_Index", &R::Salestand_Item_Index, true, saved_range::kStandWig},
      {"Salestand_Item_Value", &R::Salestand_Item_Value, true, saved_range::kCount},
  };
  return fields;
}

TableInfo Json_Salestand_Item::Info() {
  // The double blank is the log line as the game has always written it.
  return {"00_Json/JsonData_10_Salestand_Item",
          "Salestand_Item",
          "Salestand_Item",
          "Successfully updated  Salestand_Item",
          "Got error setting user data Ancestor to Salestand_Item",
          "Salestand Item",
          TableFamily::ByPosition};
}
