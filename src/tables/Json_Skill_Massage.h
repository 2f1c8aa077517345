#pragma once
// The massage skills: opened by honor, learned for apples, levelled up by the
// experience of the massages done with them.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/JsonTable.h"

struct Data_Skill_Massage {
  MaskedInt index;  // the skill id the formulas know
  MaskedInt Skill_massage_lv;
  MaskedInt Skill_massage_honor;  // honor at which the skill opens
  MaskedInt Skill_massage_buy;    // apples to learn it
  MaskedInt Skill_massage_open;
  MaskedInt Skill_massage_get = -1;  // 1 learned
  MaskedInt Skill_massage_exp;       // gathered at the current level
  MaskedInt Skill_massage_notice;
  MaskedString Skill_Massage_name;
  MaskedString Skill_Massage_content;
  MaskedString Skill_Massage_field_01;
  MaskedString Skill_Massage_field_02;
  MaskedString Skill_Massage_field_03;
  MaskedString Skill_Massage_field_04;
  MaskedString Skill_Massage_field_05;

  Data_Skill_Massage() = default;
  Data_Skill_Massage(int id, int lv, int honor, int buy, int open, int get, int exp, int notice,
                     const std::string& name, const std::string& content, const std::string& field_01,
                     const std::string& field_02, const std::string& field_03, const std::string& field_04,
                     const std::string& field_05);

  static const FieldList<Data_Skill_Massage>& Fields();
};

using SaveData_Skill_Massage = SaveRecord<Data_Skill_Massage>;

class Json_Skill_Massage : public JsonTable<Json_Skill_Massage, Data_Skill_Massage> {
 public:
  // A skill's position here is its wish number for the massage tables.
  List<Data_Skill_Massage> List_Skill_Massage;
  List<Data_Skill_Massage> Local_List_Skill_Massage;

  static TableInfo Info();
  std::vector<List<Data_Skill_Massage>*> Lists() { return {&List_Skill_Massage}; }
  std::vector<List<Data_Skill_Massage>*> MergeLists() { return {&Local_List_Skill_Massage}; }

  Json_Skill_Massage() { ++rows_revision_; }

  void Parsing_Json_Skill_Massage() { Reset(); }
  // The game saves every change it makes to a skill, so a save marks the rows changed.
  void Save_Json_Skill_Massage() {
    ++rows_revision_;
    Save();
  }
  void Load_Json_Skill_Massage() { Load(localJson); }

  // Learned skills.
  int Count_MassageSkill() const;
  // Whether any skill, learned or not, has the experience its level asks.
  bool Check_Upgradeable_MassageSkill() const;
  // Developer menu: open and learn every skill.
  void GetAll_Skill();

  // Changes whenever the rows may have changed (a parse, a save, a new table),
  // never otherwise: what is worked out from them can be kept until it moves.
  static uint64_t Rows_Revision() { return rows_revision_; }
  void OnRowParsed(Data_Skill_Massage&) { ++rows_revision_; }

 private:
  static inline uint64_t rows_revision_ = 0;
};
