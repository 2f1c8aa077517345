#pragma once
// The ordered chain of guide quests after the tutorial; the current one is the
// first row not yet cleared. Its conditions and rewards live with the guide screens.
#include <string>
#include <vector>

#include "tables/JsonTable.h"

struct Data_GuideQuest {
  MaskedInt index;
  MaskedString Guide_Name;
  MaskedString Guide_Content;
  MaskedInt Guide_Now_Value;  // progress of the promotion quest only
  MaskedInt Guide_Clear_Value;
  MaskedInt Guide_Reward_Kind;  // 0 apples, 1 churu, 2 wool
  MaskedInt Guide_Reward_Value;
  MaskedInt Guide_Clear_Check;  // 1 once cleared and paid

  Data_GuideQuest() = default;
  Data_GuideQuest(int id, const std::string& name, const std::string& content, int now_value, int clear_value,
                  int reward_kind, int reward_value, int clear_check);

  static const FieldList<Data_GuideQuest>& Fields();
};

using SaveData_GuideQuest = SaveRecord<Data_GuideQuest>;

class Json_GuideQuest : public JsonTable<Json_GuideQuest, Data_GuideQuest> {
 public:
  List<Data_GuideQuest> List_GuideQuest;
  List<Data_GuideQuest> Server_List_GuideQuest;

  static TableInfo Info();
  std::vector<List<Data_GuideQuest>*> Lists() { return {&List_GuideQuest}; }
  std::vector<List<Data_GuideQuest>*> MergeLists() { return {&Server_List_GuideQuest}; }

  void Parsing_Json_GuideQuest() { Reset(); }
  void Save_Json_GuideQuest() { Save(); }
  // The per-table loader keeps the name the rest of the game calls it by.
  void Load_Json_Special_Story() { Load(localJson); }
};
