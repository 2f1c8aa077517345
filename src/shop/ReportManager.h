#pragma once
// Grants report cards for milestones reached anywhere in the game: each call
// advances a report's counter, and the report is granted once, when the
// counter reaches its maximum.
#include <memory>
#include <string>
#include <vector>

#include "platform/singleton.h"

struct Data_Report;

class ReportManager : public plat::SceneSingleton<ReportManager> {
 public:
  static constexpr const char* kResultPopup = "UI-Popup_Report_Result";
  static constexpr int kAchievementReports = 17;

  std::vector<std::string> Report_Cutscene;  // pictures by report index less 1000

  // `id` is the report's position in the report table, not its index.
  // Report 20 (perm taps): the hair chair's first tap of a perm only arms its
  // counter, so the grant comes on the eleventh tap, not the tenth. The chair
  // must count it that way when it asks for report 20.
  void Get_Report(int id);
  // One time in 20 (a draw of 0 from 0 to 19) the report is granted; the draw is made even
  // without a report manager, so the random sequence does not depend on it.
  static void Get_Report_By_Chance(int id);

 protected:
  // Registers (and clears) what the player's tables call back into.
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;

 private:
  void Show_Result(const std::shared_ptr<Data_Report>& report);
};
