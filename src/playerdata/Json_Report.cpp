/*
 * Describes report card rows to the shared table code: how a row is built, which JSON key feeds
 * which member, and which resource and match rule the table uses.
 */
#include "playerdata/Json_Report.h"

Data_Report::Data_Report(int id, int check_num, int max_num, int get, int grade, int honor, int honor_get,
                         const std::string& name, const std::string& content, const std::string& day)
    : index(id),
      Report_Check_num(check_num),
      Report_Max_Num(max_num),
      Report_Get(get),
      Report_grade(grade),
      Report_Honor(honor),
      Report_Honor_Get(honor_get),
      Report_Name(name),
      Report_Content(content),
      Report_Day(day) {}

const FieldList<Data_Report>& Data_Report::Fields() {
  using D = Data_Report;
  // The entries marked true are the player's own state: progress, granted flag, collected honor
  // and the day, plus the index that identifies the row. The maximum, grade, honor amount and
  // texts are not saved, so a target is not frozen in an old save.
  static const FieldList<D> fields = {
      {"index", &D::index, true},
      {"Report_Check_num", &D::Report_Check_num, true},
      {"Report_Max_Num", &D::Report_Max_Num},
      {"Report_Get", &D::Report_Get, true},
      {"Report_grade", &D::Report_grade},
      {"Report_Honor", &D::Report_Honor},
      {"Report_Honor_Get", &D::Report_Honor_Get, true},
      {"Report_Name", &D::Report_Name},
      {"Report_Content", &D::Report_Content},
      {"Report_Day", &D::Report_Day, true},
  };
  return fields;
}

TableInfo Json_Report::Info() {
  return {"00_Json/JsonData_15_Report",
          "Report",
          "Report",
          "Successfully updated Report data",
          "Got error setting user data Ancestor to Report",
          "Report",
          TableFamily::MatchByIndex};
}
