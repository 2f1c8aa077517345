#pragma once
// The hair staff list's places: each empty or bound to one hair staff record
// by that record's position in the staff table.
#include <vector>

#include "tables/JsonTable.h"

struct Data_Hair_Inven {
  MaskedInt index;
  MaskedInt Staff_Hair_inven_get;
  MaskedDouble Staff_Hair_inven_cooltime;
  MaskedInt Staff_Hair_inven_index = -1;

  Data_Hair_Inven() = default;
  Data_Hair_Inven(int id, int get, double cooltime, int staff_index);

  static const FieldList<Data_Hair_Inven>& Fields();
};

using SaveData_Hair_Inven = SaveRecord<Data_Hair_Inven>;

class Json_Staff_Hair_Inven : public JsonTable<Json_Staff_Hair_Inven, Data_Hair_Inven> {
 public:
  List<Data_Hair_Inven> List_Hair_Inven;

  static TableInfo Info();
  std::vector<List<Data_Hair_Inven>*> Lists() { return {&List_Hair_Inven}; }
  std::vector<List<Data_Hair_Inven>*> MergeLists() { return {}; }

  void Parsing_Json_Hair_Inven() { Reset(); }
  void Save_Json_Hair_Inven() { Save(); }
  void Load_Json_Hair_Inven() { Load(localJson); }
};
