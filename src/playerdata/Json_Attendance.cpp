/*
 * Runs the attendance sheet: Get_CurAttend finds the position to claim next, Claim_Attend marks it
 * with its calendar day, and Reset_Attend clears a full sheet. Claimed_On reads the stored days,
 * not the flags, so its answer survives a reset.
 */
#include "playerdata/Json_Attendance.h"

const FieldList<Data_Attend>& Data_Attend::Fields() {
  static const FieldList<Data_Attend> fields = {
      {"index", &Data_Attend::index, true},
      {"Attend_Reward_Get", &Data_Attend::Attend_Reward_Get, true, kFlag},
      {"Attend_Reward_Day", &Data_Attend::Attend_Reward_Day, true, kNotNegative},
  };
  return fields;
}

TableInfo Json_Attendance::Info() {
  return {"00_Json/JsonData_24_Attend_Reward",
          "AttendData",
          "Attend",
          "Successfully updated Attend data",
          "Got error setting user data Ancestor to AttendData",
          "Attend",
          TableFamily::ByPosition};
}

int Json_Attendance::Get_CurAttend() const {
  for (size_t i = 0; i < List_AttendData.size(); ++i)
    if (List_AttendData[i]->Attend_Reward_Get == 0) return int(i);
  return 0;
}

void Json_Attendance::Reset_Attend() {
  for (auto& day : List_AttendData)
    if (day->Attend_Reward_Get == 0) return;
  // Only the flags return to 0. The stored days stay, so after the last claim on day 20000 and a
  // reset, Claimed_On(20000) is still true.
  for (auto& day : List_AttendData) day->Attend_Reward_Get = 0;
  Save_Json_AttendData();
}

bool Json_Attendance::Claimed_On(int64_t day) const {
  // Rows never claimed hold 0; without the day > 0 test, asking about day 0 would match them.
  for (const auto& row : List_AttendData)
    if (day > 0 && int64_t(int(row->Attend_Reward_Day)) == day) return true;
  return false;
}

void Json_Attendance::Claim_Attend(int position, int64_t day) {
  // A position outside the sheet changes nothing and does not save.
  if (position < 0 || size_t(position) >= List_AttendData.size()) return;
  auto& row = *List_AttendData[position];
  row.Attend_Reward_Get = 1;
  row.Attend_Reward_Day = int(day);
  Save_Json_AttendData();
}
