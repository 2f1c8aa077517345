#pragma once
// The seven-day attendance sheet: one claimed flag per day, filled in order.
#include <vector>

#include "tables/JsonTable.h"

struct Data_Attend {
  MaskedInt index;
  MaskedInt Attend_Reward_Get;  // 1 once the day was claimed on this sheet

  Data_Attend() = default;
  Data_Attend(int id, int get) : index(id), Attend_Reward_Get(get) {}

  static const FieldList<Data_Attend>& Fields();
};

using SaveData_Attend = SaveRecord<Data_Attend>;

class Json_Attendance : public JsonTable<Json_Attendance, Data_Attend> {
 public:
  List<Data_Attend> List_AttendData;

  static TableInfo Info();
  std::vector<List<Data_Attend>*> Lists() { return {&List_AttendData}; }
  std::vector<List<Data_Attend>*> MergeLists() { return {}; }

  // Today's day on the sheet: the first unclaimed position; 0 when all are claimed.
  int Get_CurAttend() const;
  // A new sheet, only once every day is claimed.
  void Reset_Attend();

  void Parsing_Json_AttendData() { Reset(); }
  void Save_Json_AttendData() { Save(); }
  // The per-table loader keeps the name the rest of the game calls it by.
  void Load_Json_UserData() { Load(localJson); }
};
