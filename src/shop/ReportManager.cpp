/*
 * Counts calls towards a report's maximum, then grants the report, shows its card and counts the
 * achievement. Direct calls, the one-in-twenty draw and the reportMet hook all meet in Get_Report.
 */
#include "shop/ReportManager.h"

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Report.h"
#include "playerdata/PlayerDataHooks.h"
#include "progression/UI_Report.h"
#include "progression/UI_Report_Result.h"

void ReportManager::Get_Report_By_Chance(int id) {
  if (plat::Random::OneIn(20) && instance) instance->Get_Report(id);
}

void ReportManager::OnSingletonAwake() {
  PlayerDataHooks::Get().reportMet = [this](int id) { Get_Report(id); };
}

// The hook captures this manager, so leaving it set would let a table call into a destroyed
// object.
void ReportManager::OnSingletonDestroy() { PlayerDataHooks::Get().reportMet = nullptr; }

void ReportManager::Get_Report(int id) {
  plat::Log::Info("Get_Report " + std::to_string(id));
  auto* table = Json_Report::instance;
  if (!table || id < 0 || id >= int(table->List_Report.size())) {
    plat::Log::Error("Get_Report: no report at position " + std::to_string(id) + ", nothing granted");
    return;
  }
  std::shared_ptr<Data_Report> report = table->List_Report[size_t(id)];
  if (int(report->Report_Get) != 0) return;
  report->Report_Check_num = int(report->Report_Check_num) + 1;
  // Progress is saved before the maximum is checked, so a partial count is kept. With a maximum of
  // 3, the first two calls return at the next line and the third goes on to the grant.
  table->Save_Json_Report();
  if (int(report->Report_Check_num) < int(report->Report_Max_Num)) return;

  // Pins a counter that has run past its maximum: 12 of 10 becomes 10 of 10.
  report->Report_Check_num = int(report->Report_Max_Num);
  report->Report_Get = 1;
  report->Report_Day = TimeManager::instance ? TimeManager::instance->GetNowTime() : std::string();
  // The grant is saved before any screen opens, so it does not depend on what the display code
  // does.
  table->Save_Json_Report();

  Show_Result(report);
  // The grant stands whether or not its card could be shown, and so does its count.
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementReports, 1);
  if (UI_Report::instance) UI_Report::instance->Open_Report();
}

void ReportManager::Show_Result(const std::shared_ptr<Data_Report>& report) {
  auto* gm = GameManager::instance;
  auto& popups = plat::Runtime::Current().popups();
  // The remembered card counts only while it is the one on screen: once hidden it is gone.
  plat::GameObject* open = gm ? gm->Cur_Popup_Report : nullptr;
  if (open && popups.Visible(kResultPopup) != open) open = nullptr;
  if (!open) {
    open = popups.Get(kResultPopup);
    if (!open) return;
    popups.Show(open);
    if (gm) gm->Cur_Popup_Report = open;
  }
  if (auto* result = open->GetComponent<UI_Report_Result>()) {
    // A card already on screen is refilled, so a second grant replaces the first report shown
    // instead of opening another popup.
    result->data_report = report;
    result->Open_Report_Result();
  }
}
