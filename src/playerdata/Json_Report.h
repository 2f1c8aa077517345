#pragma once
// The report cards: each advanced by milestones anywhere in the game and
// granted once its counter reaches its maximum. A report id is a position in
// `List_Report`, which is in ascending `index` from 1000.
#include <string>
#include <vector>

#include "tables/JsonTable.h"

struct Data_Report {
  MaskedInt index;
  MaskedInt Report_Check_num;  // progress toward Report_Max_Num
  MaskedInt Report_Max_Num;
  MaskedInt Report_Get;  // 1 granted
  MaskedInt Report_grade;
  MaskedInt Report_Honor;      // paid out once by the report book
  MaskedInt Report_Honor_Get;  // 1 once that honor is collected
  MaskedString Report_Name;
  MaskedString Report_Content;
  MaskedString Report_Day;  // when it was granted; empty until then

  Data_Report() = default;
  Data_Report(int id, int check_num, int max_num, int get, int grade, int honor, int honor_get, const std::string& name,
              const std::string& content, const std::string& day);

  static const FieldList<Data_Report>& Fields();
};

using SaveData_Report = SaveRecord<Data_Report>;

class Json_Report : public JsonTable<Json_Report, Data_Report> {
 public:
  List<Data_Report> List_Report;
  List<Data_Report> Local_List_Report;

  static TableInfo Info();
  std::vector<List<Data_Report>*> Lists() { return {&List_Report}; }
  std::vector<List<Data_Report>*> MergeLists() { return {&Local_List_Report}; }

  void Parsing_Json_Report() { Reset(); }
  void Save_Json_Report() { Save(); }
  void Load_Json_Report() { Load(localJson); }
};
