/*
 * Declares the hair staff record and the table that holds it. The table gives JsonTable its list
 * through Lists(), and the base does the parsing, loading and saving behind the named wrappers.
 */
#pragma once
// The hair staff slots, addressed by their position in the list as the
// massage staff are; a haircut by a member also yields wool.
#include <string>
#include <vector>

#include "tables/JsonTable.h"

struct Data_Staff_Hair {
  MaskedInt index;
  MaskedInt Staff_Hair_type = -1;
  MaskedInt Staff_Hair_stat = -1;
  // -1 until set; saved values share the range kHairSlot with the staff position held by a place
  // in the hair staff list.
  MaskedInt Staff_Hair_inven = -1;
  // Applies to default-built rows only; the long constructor sets its own level.
  MaskedInt Staff_Hair_lv = 1;
  MaskedInt Staff_Hair_get;
  MaskedInt Staff_Hair_work;  // 0 idle, 1 working, 2 resting
  MaskedInt Staff_Hair_tired;
  // Seconds of rest, by the range its saved value is given.
  MaskedDouble Staff_Hair_time;
  MaskedInt Staff_Hair_training;
  MaskedDouble Staff_Hair_speed;
  MaskedInt Staff_Hair_tip;
  MaskedInt Staff_Hair_material;  // wool per haircut
  MaskedInt Staff_Hair_honor;
  MaskedInt Staff_Hair_hp;
  MaskedString Staff_Hair_field_01;
  MaskedString Staff_Hair_field_02;
  MaskedString Staff_Hair_field_03;
  MaskedString Staff_Hair_field_04;

  Data_Staff_Hair() = default;
  Data_Staff_Hair(int id, int type, int stat, int inven, int lv, int get, int work, int tired, double time,
                  int training, double speed, int tip, int material, int honor, int hp, const std::string& field_01,
                  const std::string& field_02, const std::string& field_03, const std::string& field_04);

  static const FieldList<Data_Staff_Hair>& Fields();
};

using SaveData_Staff_Hair = SaveRecord<Data_Staff_Hair>;

class Json_Staff_Hair : public JsonTable<Json_Staff_Hair, Data_Staff_Hair> {
 public:
  // Reordering or erasing rows would leave positions held elsewhere pointing at another member.
  List<Data_Staff_Hair> List_Staff_Hair;

  static TableInfo Info();
  std::vector<List<Data_Staff_Hair>*> Lists() { return {&List_Staff_Hair}; }
  std::vector<List<Data_Staff_Hair>*> MergeLists() { return {}; }
  // Static, so it can work only from the row it is given, not from other slots.
  static void OnRowRead(Data_Staff_Hair& row);

  void Parsing_Json_Staff_Hair() { Reset(); }
  void Save_Json_Staff_Hair() { Save(); }
  void Load_Json_Staff_Hair() { Load(localJson); }

  // Hired hair staff.
  int Count_Staff_Hair() const { return CountRows(&Data_Staff_Hair::Staff_Hair_get, 1); }
};
