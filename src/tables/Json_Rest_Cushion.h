#pragma once
// The rest room's three cushion places: who rests there and for how long.
#include "tables/JsonTable.h"

struct Data_Cushion {
  MaskedInt index;
  MaskedInt Cushion_using;
  MaskedDouble Cushion_time;
  MaskedInt Cushion_staff = -1;
  MaskedInt Cushion_position = -1;

  // Frees the place; the caller saves.
  void Data_Cushion_Initialize();

  static const FieldList<Data_Cushion>& Fields();
};

using SaveData_Cushion = SaveRecord<Data_Cushion>;

class Json_Rest_Cushion : public JsonTable<Json_Rest_Cushion, Data_Cushion> {
 public:
  List<Data_Cushion> List_Cushions;

  static TableInfo Info();
  std::vector<List<Data_Cushion>*> Lists() { return {&List_Cushions}; }
  std::vector<List<Data_Cushion>*> MergeLists() { return {}; }

  void Parsing_Json_Rest_Cushion() { Reset(); }
  void Save_Json_Rest_Cushion() { Save(); }
  void Load_Json_Rest_Cushion() { Load(localJson); }
};
