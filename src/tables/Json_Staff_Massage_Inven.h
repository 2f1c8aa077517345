#pragma once
// The massage staff list's places: each empty or bound to one massage staff
// record by that record's position in the staff table.
#include <vector>

#include "tables/JsonTable.h"

struct Data_Massage_Inven {
  MaskedInt index;
  MaskedInt Staff_Massage_inven_get;
  MaskedDouble Staff_Massage_inven_cooltime;  // a place above 0 is skipped when looking for a free one
  MaskedInt Staff_Massage_inven_index = -1;   // the bound staff record's position; -1 empty

  Data_Massage_Inven() = default;
  Data_Massage_Inven(int id, int get, double cooltime, int staff_index);

  static const FieldList<Data_Massage_Inven>& Fields();
};

using SaveData_Massage_Inven = SaveRecord<Data_Massage_Inven>;

class Json_Staff_Massage_Inven : public JsonTable<Json_Staff_Massage_Inven, Data_Massage_Inven> {
 public:
  List<Data_Massage_Inven> List_Massage_Inven;

  static TableInfo Info();
  std::vector<List<Data_Massage_Inven>*> Lists() { return {&List_Massage_Inven}; }
  std::vector<List<Data_Massage_Inven>*> MergeLists() { return {}; }

  void Parsing_Json_Massage_Inven() { Reset(); }
  void Save_Json_Massage_Inven() { Save(); }
  void Load_Json_Massage_Inven() { Load(localJson); }
};
