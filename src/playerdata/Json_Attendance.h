#pragma once
// The seven-day attendance sheet: one claimed flag per day, filled in order.
#include <cstdint>
#include <vector>

#include "tables/JsonTable.h"

struct Data_Attend {
  MaskedInt index;
  MaskedInt Attend_Reward_Get;  // 1 once the day was claimed on this sheet
  // The calendar day (days since 1970, UTC) the day was last claimed, 0 never:
  // kept with the sheet, so every device of the player knows today is claimed.
  MaskedInt Attend_Reward_Day;

  Data_Attend() = default;
  Data_Attend(int id, int get, int day = 0) : index(id), Attend_Reward_Get(get), Attend_Reward_Day(day) {}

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
  // Whether a day of the sheet was claimed on that calendar day.
  bool Claimed_On(int64_t day) const;
  // Marks the day at that position claimed on that calendar day; saves.
  void Claim_Attend(int position, int64_t day);

  void Parsing_Json_AttendData() { Reset(); }
  void Save_Json_AttendData() { Save(); }
  // The per-table loader keeps the name the rest of the game calls it by.
  void Load_Json_UserData() { Load(localJson); }
};
