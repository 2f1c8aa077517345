/*
 * Rebuilds the report panel from the saved card table and closes its popup. Open_Report starts
 * afresh on each call: it empties the panel, gathers the earned cards, writes the name and count
 * texts, sorts, then makes a row per card and has the row draw itself. The gathered cards are the
 * table's own objects, held by shared pointer, so a change made through a row reaches the table as
 * well.
 */
#include "progression/UI_Report.h"

#include <algorithm>

#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "platform/datetime.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Data_User.h"
#include "playerdata/Json_Report.h"
#include "progression/UI_Book_Pages.h"
#include "progression/UI_Report_Item.h"
#include "progression/book_ui.h"
#include "shop/Room_Taps.h"

namespace {
// A card whose day cannot be read sorts as the oldest.
plat::DateTime Day_Of(const Data_Report& report) {
  return plat::DateTime::Parse(report.Report_Day).value_or(plat::DateTime::kMin);
}
}  // namespace

void UI_Report::Open_Report() {
  // The rows and the blank card made before are all the panel holds.
  List_Report.clear();
  if (panel_report)
    for (const auto& child : panel_report->children())
      if (!child->destroyPending()) plat::Runtime::Current().Destroy(child.get());

  List_Get_Report.clear();
  auto* table = Json_Report::instance;
  if (table)
    for (const auto& report : table->List_Report)
      if (int(report->Report_Get) == 1) List_Get_Report.push_back(report);
  shown_count = int(List_Get_Report.size());

  Data_User* user = room::User();
  book_ui::Set_Text(Report_StoreName, user ? std::string(user->UserData_StoreName) : std::string());
  const int total = table ? int(table->List_Report.size()) : 0;
  book_ui::Set_Text(Report_Count, std::to_string(shown_count) + " / " + std::to_string(total));

  // The two days are compared in swapped order, which puts the latest first; cards of the same day
  // keep the table's order.
  std::stable_sort(List_Get_Report.begin(), List_Get_Report.end(),
                   [](const auto& a, const auto& b) { return Day_Of(*b) < Day_Of(*a); });

  // The earned list and the count are filled even when there is no panel to draw on.
  if (!panel_report || !Report_Template) return;
  for (const auto& report : List_Get_Report) {
    plat::GameObject* row = Report_Template(*panel_report);
    if (!row) continue;
    if (auto* item = row->GetComponent<UI_Report_Item>()) {
      // Create_Report does nothing without its card, so the card is set first.
      item->data_report = report;
      item->Create_Report();
    }
    row->SetActive(true);
    List_Report.push_back(row->Ref());
  }
  if (Report_Empty) Report_Empty(*panel_report);
  // Arranging comes last, once the rows and the blank card are in the panel.
  if (auto* pages = panel_report->GetComponent<UI_Book_Pages>()) pages->Arrange();
}

void UI_Report::Close_Report() {
  room::Sound(SoundManager::Touch);
  if (ResourcesManager::instance) ResourcesManager::instance->SortLayer_Resources(2);
  plat::Runtime::Current().popups().Hide(kPopup);
}
