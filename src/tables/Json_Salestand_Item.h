#pragma once
// The wig sale stand's slots: which wig kind sits on each and how many are left.
#include "tables/JsonTable.h"

struct Data_Salestand {
  MaskedInt index;
  MaskedInt Salestand_Item_Index = -1;
  MaskedInt Salestand_Item_Value;

  static const FieldList<Data_Salestand>& Fields();
};

using SaveData_Salestand = SaveRecord<Data_Salestand>;

class Json_Salestand_Item : public JsonTable<Json_Salestand_Item, Data_Salestand> {
 public:
  List<Data_Salestand> List_Salestand_Item;

  static TableInfo Info();
  std::vector<List<Data_Salestand>*> Lists() { return {&List_Salestand_Item}; }
  std::vector<List<Data_Salestand>*> MergeLists() { return {}; }

  void Parsing_Json_Salestand_Item() { Reset(); }
  void Save_Json_Salestand_Item() { Save(); }
  void Load_Json_Salestand_Item() { Load(localJson); }
};
