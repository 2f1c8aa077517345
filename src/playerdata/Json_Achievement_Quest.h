#pragma once
// The player's long-term goals: each row counts one kind of event up to its
// target; the quest screens pay a reached row once.
#include <string>
#include <vector>

#include "tables/JsonTable.h"

struct Data_Achievement {
  MaskedInt index;
  MaskedInt Achievement_Quest_Type;
  MaskedInt Achievement_Quest_Count;
  MaskedInt Achievement_Quest_Max_Count;
  MaskedInt Achievement_Quest_Reward;  // 0 honor, 1 apples, 2 wool
  MaskedInt Achievement_Quest_Reward_Value;
  MaskedInt Achievement_Quest_Reward_Ad;  // 1: the reward may be doubled by an ad
  MaskedInt Achievement_Quest_Complete;   // 1 once claimed
  MaskedString Achievement_Quest_Content;

  Data_Achievement() = default;
  Data_Achievement(int id, int type, int count, int max_count, int reward, int reward_value, int reward_ad,
                   int complete, const std::string& content);

  static const FieldList<Data_Achievement>& Fields();
};

using SaveData_Achievement = SaveRecord<Data_Achievement>;

class Json_Achievement_Quest : public JsonTable<Json_Achievement_Quest, Data_Achievement> {
 public:
  List<Data_Achievement> List_Achievement_Quest;
  List<Data_Achievement> Local_List_Achievement_Quest;
  bool isComplete = false;  // a reached row waits to be claimed

  static TableInfo Info();
  std::vector<List<Data_Achievement>*> Lists() { return {&List_Achievement_Quest}; }
  std::vector<List<Data_Achievement>*> MergeLists() { return {&Local_List_Achievement_Quest}; }

  // Every row of the type advances, each stopping at its own target; saves.
  void Count_Achievement(int type, int value);
  void Check_Complete();

  void Parsing_Json_Achievement_Quest() { Reset(); }
  void Save_Json_Achievement_Quest() { Save(); }
  void Load_Json_Achievement_Quest() { Load(localJson); }
};
