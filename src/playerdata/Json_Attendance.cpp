#include "playerdata/Json_Attendance.h"

const FieldList<Data_Attend>& Data_Attend::Fields() {
  static const FieldList<Data_Attend> fields = {
      {"index", &Data_Attend::index, true},
      {"Attend_Reward_Get", &Data_Attend::Attend_Reward_Get, true},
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
  for (auto& day : List_AttendData) day->Attend_Reward_Get = 0;
  Save_Json_AttendData();
}
