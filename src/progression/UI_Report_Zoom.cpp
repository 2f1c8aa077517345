/*
 * Puts the given card's frame and picture on the large view; without a card it leaves both
 * unchanged.
 */
#include "progression/UI_Report_Zoom.h"

#include "playerdata/Json_Report.h"
#include "progression/UI_Report_Item.h"
#include "progression/book_ui.h"

void UI_Report_Zoom::Report_Zoom() {
  if (!data_report) return;
  plat::SetSprite(Report_Background, UI_Report_Item::Frame_Of(*data_report, Report_grade));
  plat::SetSprite(Report_Icon, UI_Report_Item::Picture_Of(*data_report));
}
