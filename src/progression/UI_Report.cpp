#include "progression/UI_Report.h"

#include "playerdata/Json_Report.h"

// The book's pages come with the report book; until then it counts its grants.
void UI_Report::Open_Report() {
  shown_count = Json_Report::instance ? Json_Report::instance->CountRows(&Data_Report::Report_Get, 1) : 0;
}
