#pragma once
// The massage staff slots. A record's position in the list is its lasting
// address (places, cushions, guests and screens hold it), so the list never
// grows, shrinks or changes order after a load.
#include <string>
#include <vector>

#include "tables/JsonTable.h"

struct Data_Staff_Massage {
  MaskedInt index;                    // the slot's number, kept through hires and dismissals
  MaskedInt Staff_Massage_type = -1;  // the look; -1 in a slot that never held anyone
  MaskedInt Staff_Massage_stat = -1;  // grade 0 to 3
  MaskedInt Staff_Massage_inven = -1;
  MaskedInt Staff_Massage_lv;
  MaskedInt Staff_Massage_get;   // 1 hired
  MaskedInt Staff_Massage_work;  // 0 idle, 1 working, 2 resting
  MaskedInt Staff_Massage_tired;
  MaskedDouble Staff_Massage_time;  // rest seconds left while resting
  MaskedInt Staff_Massage_training;
  MaskedDouble Staff_Massage_speed;  // share of a service's time saved
  MaskedInt Staff_Massage_tip;
  MaskedInt Staff_Massage_honor;
  MaskedInt Staff_Massage_hp;  // the tiredness the member can carry
  MaskedString Staff_Massage_field_01;
  MaskedString Staff_Massage_field_02;
  MaskedString Staff_Massage_field_03;
  MaskedString Staff_Massage_field_04;

  Data_Staff_Massage() = default;
  Data_Staff_Massage(int id, int type, int stat, int inven, int lv, int get, int work, int tired, double time,
                     int training, double speed, int tip, int honor, int hp, const std::string& field_01,
                     const std::string& field_02, const std::string& field_03, const std::string& field_04);

  static const FieldList<Data_Staff_Massage>& Fields();
};

using SaveData_Staff_Massage = SaveRecord<Data_Staff_Massage>;

class Json_Staff_Massage : public JsonTable<Json_Staff_Massage, Data_Staff_Massage> {
 public:
  List<Data_Staff_Massage> List_Massage_Staff;

  static TableInfo Info();
  std::vector<List<Data_Staff_Massage>*> Lists() { return {&List_Massage_Staff}; }
  std::vector<List<Data_Staff_Massage>*> MergeLists() { return {}; }
  static void OnRowRead(Data_Staff_Massage& row);

  void Parsing_Json_Staff_Massage() { Reset(); }
  void Save_Json_Staff_Massage() { Save(); }
  void Load_Json_Staff_Massage() { Load(localJson); }

  // Hired massage staff.
  int Count_Staff_Massage() const { return CountRows(&Data_Staff_Massage::Staff_Massage_get, 1); }
};
