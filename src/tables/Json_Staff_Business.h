#pragma once
// The five business staff, one per role, at positions 0 to 4 by id 10 to 14.
#include "tables/JsonTable.h"

struct Data_Staff_Business {
  MaskedInt index;
  MaskedInt Staff_Business_lv = -1;
  MaskedInt Staff_Business_get;
  MaskedInt Staff_Business_work = -1;
  MaskedDouble Staff_Business_work_time;
  MaskedDouble Staff_Business_rest_time;
  MaskedInt Staff_Business_buy;
  MaskedDouble Staff_Business_time;
  MaskedInt Staff_Business_notice;
  MaskedString Staff_Business_name;
  MaskedString Staff_Business_content;
  MaskedString Staff_Business_field_01;
  MaskedString Staff_Business_field_02;
  MaskedString Staff_Business_field_03;
  MaskedString Staff_Business_field_04;
  MaskedString Staff_Business_field_05;

  static const FieldList<Data_Staff_Business>& Fields();
};

using SaveData_Staff_Business = SaveRecord<Data_Staff_Business>;

class Json_Staff_Business : public JsonTable<Json_Staff_Business, Data_Staff_Business> {
 public:
  static constexpr int kHired = 2;

  List<Data_Staff_Business> List_Business_Staff;
  List<Data_Staff_Business> Local_List_Staff_Business;

  static TableInfo Info();
  std::vector<List<Data_Staff_Business>*> Lists() { return {&List_Business_Staff}; }
  std::vector<List<Data_Staff_Business>*> MergeLists() { return {&Local_List_Staff_Business}; }

  void Parsing_Json_Staff_Business() { Reset(); }
  void Save_Json_Staff_Business() { Save(); }
  void Load_Json_Staff_Business() { Load(localJson); }

  // How many roles are hired.
  int Count_Dictionary_Business() const;
  // Developer menu: the level of the role at `position`, held within the
  // levels a business staff member can have, then saved.
  void Cheat_Set_Level(int position, int lv);
  // Developer menu: every role hired, then saved.
  void Cheat_GetAll();
};
