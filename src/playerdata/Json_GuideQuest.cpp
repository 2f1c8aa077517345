/*
 * Binds guide quest rows to the shared table code: the constructor fills a row from plain values,
 * the field list ties JSON keys to members, and the table info says where the data is and how rows
 * are matched.
 */
#include "playerdata/Json_GuideQuest.h"

Data_GuideQuest::Data_GuideQuest(int id, const std::string& name, const std::string& content, int now_value,
                                 int clear_value, int reward_kind, int reward_value, int clear_check)
    : index(id),
      Guide_Name(name),
      Guide_Content(content),
      Guide_Now_Value(now_value),
      Guide_Clear_Value(clear_value),
      Guide_Reward_Kind(reward_kind),
      Guide_Reward_Value(reward_value),
      Guide_Clear_Check(clear_check) {}

const FieldList<Data_GuideQuest>& Data_GuideQuest::Fields() {
  // Only the entries marked true are saved: the index, the progress and the cleared flag. Names,
  // targets and rewards stay out of the save. The keys are the names in the JSON, so renaming one
  // orphans stored values.
  static const FieldList<Data_GuideQuest> fields = {
      {"index", &Data_GuideQuest::index, true},
      {"Guide_Name", &Data_GuideQuest::Guide_Name},
      {"Guide_Content", &Data_GuideQuest::Guide_Content},
      {"Guide_Now_Value", &Data_GuideQuest::Guide_Now_Value, true, kNotNegative},
      {"Guide_Clear_Value", &Data_GuideQuest::Guide_Clear_Value},
      {"Guide_Reward_Kind", &Data_GuideQuest::Guide_Reward_Kind},
      {"Guide_Reward_Value", &Data_GuideQuest::Guide_Reward_Value},
      {"Guide_Clear_Check", &Data_GuideQuest::Guide_Clear_Check, true, kFlag},
  };
  return fields;
}

TableInfo Json_GuideQuest::Info() {
  return {"00_Json/JsonData_23_Guide_Quest",
          "GuideQuest",
          "GuideQuest",
          "Successfully updated GuideQuest data",
          "Got error setting user data Ancestor to GuideQuest",
          "GuideQuest",
          TableFamily::MatchByIndex};
}
