#include "progression/QuestManager.h"

#include <utility>
#include <vector>

#include "core/TimeManager.h"
#include "platform/random.h"
#include "playerdata/Json_Daily_Quest.h"

void QuestManager::Accept_DailyQuest(int ForceAble) {
  const bool newDay = TimeManager::instance && TimeManager::instance->Change_Day;
  if (ForceAble != 1 && !newDay) return;
  auto* daily = Json_Daily_Quest::instance;
  if (!daily) {
    plat::Log::Error("No daily quest table to draw from");
    return;
  }
  auto& rows = daily->List_Daily_Quest;
  std::vector<int> open;
  for (size_t i = 0; i < rows.size(); ++i) {
    auto& row = *rows[i];
    row.Daily_Quest_Count = 0;
    row.Daily_Quest_Complete = 0;
    if (i == 0) continue;  // the all-dailies row is never drawn and keeps its accept flag
    row.Daily_Quest_Accept = 0;
    if (row.Daily_Quest_Open == 1) open.push_back(int(i));
  }
  const int n = int(open.size());
  for (int i = 0; i < n; ++i) std::swap(open[i], open[plat::Random::Range(i, n)]);
  for (int k = 0; k < n && k < kDrawnPerDay; ++k) rows[open[k]]->Daily_Quest_Accept = 1;
  daily->Save_Json_Daily_Quest();
}
