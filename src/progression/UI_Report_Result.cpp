#include "progression/UI_Report_Result.h"

#include "playerdata/Json_Report.h"
#include "playerdata/Json_TextData.h"

// The card's frame, picture and sound come with the report book.
void UI_Report_Result::Open_Report_Result() {
  if (!data_report || !Text_Content) return;
  std::string key = data_report->Report_Content;
  if (!Text_Content->label) Text_Content->label.emplace();
  Text_Content->label->text = Json_TextData::instance ? Json_TextData::instance->GetTextData(key) : key;
}
