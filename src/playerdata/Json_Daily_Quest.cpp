/*
 * Opens daily quests by the player's honor and counts events toward the ones drawn for today.
 * Opening happens row by row in OnRowParsed, which needs the user record to be loaded by then.
 * Later events go through Count_DailyQuest, which advances the eligible rows, refreshes isComplete
 * through Check_Complete and saves.
 */
#include "playerdata/Json_Daily_Quest.h"

#include "playerdata/Json_UserData.h"

Data_DailtyQuest::Data_DailtyQuest(int id, int type, int require_open, int require_open_value, int open, int count,
                                   int max_count, int accept, int reward_type, int reward_value, int complete,
                                   const std::string& content)
    : index(id),
      Daily_Quest_Type(type),
      Daily_Quest_Require_Open(require_open),
      Daily_Quest_Require_Open_Value(require_open_value),
      Daily_Quest_Open(open),
      Daily_Quest_Count(count),
      Daily_Quest_Max_Count(max_count),
      Daily_Quest_Accept(accept),
      Daily_Quest_Reward_Type(reward_type),
      Daily_Quest_Reward_Value(reward_value),
      Daily_Quest_Complete(complete),
      Daily_Quest_Content(content) {}

const FieldList<Data_DailtyQuest>& Data_DailtyQuest::Fields() {
  static const FieldList<Data_DailtyQuest> fields = {
      {"index", &Data_DailtyQuest::index, true},
      {"Daily_Quest_Type", &Data_DailtyQuest::Daily_Quest_Type},
      {"Daily_Quest_Require_Open", &Data_DailtyQuest::Daily_Quest_Require_Open},
      {"Daily_Quest_Require_Open_Value", &Data_DailtyQuest::Daily_Quest_Require_Open_Value},
      {"Daily_Quest_Open", &Data_DailtyQuest::Daily_Quest_Open},
      {"Daily_Quest_Count", &Data_DailtyQuest::Daily_Quest_Count, true, kNotNegative},
      {"Daily_Quest_Max_Count", &Data_DailtyQuest::Daily_Quest_Max_Count},
      {"Daily_Quest_Accept", &Data_DailtyQuest::Daily_Quest_Accept, true, kFlag},
      {"Daily_Quest_Reward_Type", &Data_DailtyQuest::Daily_Quest_Reward_Type},
      {"Daily_Quest_Reward_Value", &Data_DailtyQuest::Daily_Quest_Reward_Value},
      {"Daily_Quest_Complete", &Data_DailtyQuest::Daily_Quest_Complete, true, kFlag},
      {"Daily_Quest_Content", &Data_DailtyQuest::Daily_Quest_Content},
  };
  return fields;
}

TableInfo Json_Daily_Quest::Info() {
  return {"00_Json/JsonData_99_Daily_Quest_List",
          "Quest_Daily",
          "Daily",
          "Successfully updated DailyQuest data",
          "Got error setting user data Ancestor to DailyQuest",
          "Quest Daily",
          TableFamily::MatchByIndex};
}

void Json_Daily_Quest::OnRowParsed(Data_DailtyQuest& row) {
  auto* users = Json_UserData::instance;
  // The user table can exist while its record is still null, so both pointers are tested before
  // the honor is read.
  if (!users || !users->UserData) {
    // The loader reads the user record first; without it the shipped flags stand.
    plat::Log::Error("Daily quests parsed before the user record; rows keep their shipped open flags");
    return;
  }
  // Reaching the threshold is enough: honor 50 opens a row that asks for 50, while honor 49 leaves
  // the flag as it was parsed. With no else branch, a row that is already open stays open at a
  // lower honor.
  if (double(users->UserData->UserData_Honor) >= double(int(row.Daily_Quest_Require_Open_Value)))
    row.Daily_Quest_Open = 1;
}

void Json_Daily_Quest::Count_DailyQuest(int type, int value) {
  for (auto& row : List_Daily_Quest) {
    // A row that is not drawn gathers no progress ahead of its day, and a claimed row keeps the
    // count it was claimed with.
    if (row->Daily_Quest_Type != type || row->Daily_Quest_Complete != 0 || row->Daily_Quest_Accept != 1) continue;
    row->Daily_Quest_Count += value;
    // A count of 4 with a target of 5 and a value of 3 reaches 7 and is stored as 5.
    if (row->Daily_Quest_Count >= row->Daily_Quest_Max_Count) row->Daily_Quest_Count = row->Daily_Quest_Max_Count.Get();
  }
  // Runs after the counts have moved, so a row that reached its target in this very call already
  // raises the flag.
  Check_Complete();
  Save_Json_Daily_Quest();
}

void Json_Daily_Quest::Check_Complete() {
  // Recomputed from nothing each time, since the loop never lowers the flag. The drawn test
  // matters here too: a reached row that is not drawn today must not announce a reward.
  isComplete = false;
  for (auto& row : List_Daily_Quest)
    if (row->Daily_Quest_Count >= row->Daily_Quest_Max_Count && row->Daily_Quest_Complete == 0 &&
        row->Daily_Quest_Accept == 1)
      isComplete = true;
}
