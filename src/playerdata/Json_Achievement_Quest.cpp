/*
 * Counts game events toward the long-term goals and tracks whether a reward is waiting. An event
 * enters through Count_Achievement, which advances the matching rows, has Check_Complete work out
 * isComplete again from the whole list, and then saves. Fields and Info describe the row and the
 * table for the shared table code.
 */
#include "playerdata/Json_Achievement_Quest.h"

Data_Achievement::Data_Achievement(int id, int type, int count, int max_count, int reward, int reward_value,
                                   int reward_ad, int complete, const std::string& content)
    : index(id),
      Achievement_Quest_Type(type),
      Achievement_Quest_Count(count),
      Achievement_Quest_Max_Count(max_count),
      Achievement_Quest_Reward(reward),
      Achievement_Quest_Reward_Value(reward_value),
      Achievement_Quest_Reward_Ad(reward_ad),
      Achievement_Quest_Complete(complete),
      Achievement_Quest_Content(content) {}

// Built on the first call and shared by later callers through the reference. The list is written
// out by hand, so a new member of the row needs its own entry here.
const FieldList<Data_Achievement>& Data_Achievement::Fields() {
  static const FieldList<Data_Achievement> fields = {
      {"index", &Data_Achievement::index, true},
      {"Achievement_Quest_Type", &Data_Achievement::Achievement_Quest_Type},
      {"Achievement_Quest_Count", &Data_Achievement::Achievement_Quest_Count, true, kNotNegative},
      {"Achievement_Quest_Max_Count", &Data_Achievement::Achievement_Quest_Max_Count},
      {"Achievement_Quest_Reward", &Data_Achievement::Achievement_Quest_Reward},
      {"Achievement_Quest_Reward_Value", &Data_Achievement::Achievement_Quest_Reward_Value},
      {"Achievement_Quest_Reward_Ad", &Data_Achievement::Achievement_Quest_Reward_Ad},
      {"Achievement_Quest_Complete", &Data_Achievement::Achievement_Quest_Complete, true, kFlag},
      {"Achievement_Quest_Content", &Data_Achievement::Achievement_Quest_Content},
  };
  return fields;
}

TableInfo Json_Achievement_Quest::Info() {
  return {"00_Json/JsonData_19_Achievement_Quest",
          "Quest_Achievement",
          "Achievement",
          "Successfully updated achievement data",
          "Got error setting user data Ancestor to achievement",
          "Quest Acheivement",
          TableFamily::MatchByIndex};
}

void Json_Achievement_Quest::Count_Achievement(int type, int value) {
  for (auto& row : List_Achievement_Quest) {
    // Claimed rows are not skipped: one already at its target goes past it and is cut straight
    // back.
    if (row->Achievement_Quest_Type != type) continue;
    row->Achievement_Quest_Count += value;
    // With a count of 8, a target of 10 and a value of 5, the sum of 13 is cut to 10, which still
    // passes the >= test in Check_Complete.
    if (row->Achievement_Quest_Count >= row->Achievement_Quest_Max_Count)
      row->Achievement_Quest_Count = row->Achievement_Quest_Max_Count.Get();
  }
  Check_Complete();
  Save_Json_Achievement_Quest();
}

void Json_Achievement_Quest::Check_Complete() {
  // Cleared first because the loop can only raise it; this is how the flag drops after the last
  // reached row is claimed. An empty list leaves it false.
  isComplete = false;
  for (auto& row : List_Achievement_Quest)
    if (row->Achievement_Quest_Count >= row->Achievement_Quest_Max_Count && row->Achievement_Quest_Complete == 0)
      isComplete = true;
}
