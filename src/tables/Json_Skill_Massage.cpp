/*
 * Describes the massage skill rows to the shared table code and answers questions about them by
 * walking List_Skill_Massage. The level-up check takes its threshold from CalcurationMassageSkill,
 * so no limit is stored in the rows. Changes to rows must end in Save_Json_Skill_Massage(), which
 * moves the revision number that kept results are compared with.
 */
#include "tables/Json_Skill_Massage.h"

#include "tables/SavedRanges.h"

#include "tables/CalcurationMassageSkill.h"

using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;

// The first eight arguments are all int, so two swapped ones still compile; the order is that of
// the fields in the struct.
Data_Skill_Massage::Data_Skill_Massage(int id, int lv, int honor, int buy, int open, int get, int exp, int notice,
                                       const std::string& name, const std::string& content, const std::string& field_01,
                                       const std::string& field_02, const std::string& field_03,
                                       const std::string& field_04, const std::string& field_05)
    : index(id),
      Skill_massage_lv(lv),
      Skill_massage_honor(honor),
      Skill_massage_buy(buy),
      Skill_massage_open(open),
      Skill_massage_get(get),
      Skill_massage_exp(exp),
      Skill_massage_notice(notice),
      Skill_Massage_name(name),
      Skill_Massage_content(content),
      Skill_Massage_field_01(field_01),
      Skill_Massage_field_02(field_02),
      Skill_Massage_field_03(field_03),
      Skill_Massage_field_04(field_04),
      Skill_Massage_field_05(field_05) {}

const FieldList<Data_Skill_Massage>& Data_Skill_Massage::Fields() {
  using D = Data_Skill_Massage;
  // Honor, price, name, content and the label fields lack the true flag that marks what a save
  // carries. Built on the first call and shared by every later one.
  static const FieldList<D> fields = {
      {"index", &D::index, true},
      {"Skill_massage_lv", &D::Skill_massage_lv, true, saved_range::kOpenLevel},
      {"Skill_massage_honor", &D::Skill_massage_honor},
      {"Skill_massage_buy", &D::Skill_massage_buy},
      {"Skill_massage_open", &D::Skill_massage_open, true, saved_range::kYesNo},
      {"Skill_massage_get", &D::Skill_massage_get, true, saved_range::kYesNo},
      {"Skill_massage_exp", &D::Skill_massage_exp, true, saved_range::kCount},
      {"Skill_massage_notice", &D::Skill_massage_notice, true, saved_range::kYesNo},
      {"Skill_Massage_name", &D::Skill_Massage_name},
      {"Skill_Massage_content", &D::Skill_Massage_content},
      {"Skill_Massage_field_01", &D::Skill_Massage_field_01},
      {"Skill_Massage_field_02", &D::Skill_Massage_field_02},
      {"Skill_Massage_field_03", &D::Skill_Massage_field_03},
      {"Skill_Massage_field_04", &D::Skill_Massage_field_04},
      {"Skill_Massage_field_05", &D::Skill_Massage_field_05},
  };
  return fields;
}

TableInfo Json_Skill_Massage::Info() {
  return {"00_Json/JsonData_07_skill_massage",
          "Skill_Massage",
          "Skill_Massage",
          "Successfully updated Skill_Massage data",
          "Got error setting user data Ancestor to Skill_Massage",
          "Skill Massage",
          TableFamily::MatchByIndex};
}

// A row still at its default of -1 is not counted, nor is one at 0.
int Json_Skill_Massage::Count_MassageSkill() const { return CountRows(&Data_Skill_Massage::Skill_massage_get, 1); }

// Stops at the first skill that qualifies; an empty list gives false. Reaching the limit exactly
// is enough: if the formula gives 100, experience 100 returns true and 99 does not. The formula
// takes the skill's index, not its position in the list.
bool Json_Skill_Massage::Check_Upgradeable_MassageSkill() const {
  for (const auto& row : List_Skill_Massage)
    if (row->Skill_massage_exp >=
        CalcurationMassageSkill::CalcurationMassageSkill_MaxExp(row->index, row->Skill_massage_lv))
      return true;
  return false;
}

void Json_Skill_Massage::GetAll_Skill() {
  for (auto& row : List_Skill_Massage) {
    // Honor and price are not consulted, and level and experience stay as they are.
    row->Skill_massage_open = 1;
    row->Skill_massage_get = 1;
  }
  // One save after the loop covers all the rows and moves the revision once.
  Save_Json_Skill_Massage();
}
