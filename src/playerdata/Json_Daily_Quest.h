#pragma once
// The day's short goals: five open rows are drawn each day, each counts one
// kind of event up to its target; row 0 rewards claiming the day's quests.
#include <string>
#include <vector>

#include "tables/JsonTable.h"

struct Data_DailtyQuest {
  MaskedInt index;
  MaskedInt Daily_Quest_Type;
  MaskedInt Daily_Quest_Require_Open;
  MaskedInt Daily_Quest_Require_Open_Value;  // honor at which the row opens
  MaskedInt Daily_Quest_Open;                // 1: may be drawn
  MaskedInt Daily_Quest_Count;
  MaskedInt Daily_Quest_Max_Count;
  MaskedInt Daily_Quest_Accept;       // 1: drawn for today
  MaskedInt Daily_Quest_Reward_Type;  // 0 honor, 1 apples, 2 wool
  MaskedInt Daily_Quest_Reward_Value;
  MaskedInt Daily_Quest_Complete;  // 1 once today's reward was claimed
  MaskedString Daily_Quest_Content;

  Data_DailtyQuest() = default;
  Data_DailtyQuest(int id, int type, int require_open, int require_open_value, int open, int count, int max_count,
                   int accept, int reward_type, int reward_value, int complete, const std::string& content);

  static const FieldList<Data_DailtyQuest>& Fields();
};

using SaveData_DailtyQuest = SaveRecord<Data_DailtyQuest>;

class Json_Daily_Quest : public JsonTable<Json_Daily_Quest, Data_DailtyQuest> {
 public:
  List<Data_DailtyQuest> List_Daily_Quest;
  List<Data_DailtyQuest> Local_List_Daily_Quest;
  bool isComplete = false;  // a drawn, reached row waits to be claimed

  static TableInfo Info();
  std::vector<List<Data_DailtyQuest>*> Lists() { return {&List_Daily_Quest}; }
  std::vector<List<Data_DailtyQuest>*> MergeLists() { return {&Local_List_Daily_Quest}; }
  // The open rule: the player's honor opens a row at every parse; it never closes one.
  void OnRowParsed(Data_DailtyQuest& row);

  // Drawn, unclaimed rows of the type advance, each stopping at its target; saves.
  void Count_DailyQuest(int type, int value);
  void Check_Complete();

  void Parsing_Json_Daily_Quest() { Reset(); }
  void Save_Json_Daily_Quest() { Save(); }
  void Load_Json_Daily_Quest() { Load(localJson); }
};
