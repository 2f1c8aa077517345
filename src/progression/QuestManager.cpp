/*
 * Draws the day's quests from the daily table and pays claims on the daily and achievement tables.
 * A claim checks the position and the row, marks the row complete, pays through Quest_Reward, then
 * saves the table and calls its Check_Complete. Row 0 of the daily table stands apart: the draw
 * passes over it, and its count is the number of other daily rows claimed.
 */
#include "progression/QuestManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "core/TimeManager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"

// Whether forced or on a new day, a draw first zeroes the count and claim of every row, row 0
// included.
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
  // Shuffles in place by swapping each slot with itself or a later one; n must stay an exclusive
  // bound, since open[n] is past the end. The first five slots are then accepted, or all of them
  // when fewer are open.
  for (int i = 0; i < n; ++i) std::swap(open[i], open[plat::Random::Range(i, n)]);
  for (int k = 0; k < n && k < kDrawnPerDay; ++k) rows[open[k]]->Daily_Quest_Accept = 1;
  daily->Save_Json_Daily_Quest();
}

// On false `kind` is left unset, so a caller must test the result before reading it.
bool QuestManager::Reward_Kind(int reward_type, Quest_Reward::Kind& kind) {
  switch (reward_type) {
    case 0: kind = Quest_Reward::Kind::Honor; return true;
    case 1: kind = Quest_Reward::Kind::Apple; return true;
    case 2: kind = Quest_Reward::Kind::Wool; return true;
    default: return false;
  }
}

namespace {

// Pays a reward of a quest table's kind; the credit is booked before the
// caller saves the claim.
void Pay(int reward_type, int value, const plat::GameObject* from) {
  Quest_Reward::Kind kind;
  if (QuestManager::Reward_Kind(reward_type, kind))
    Quest_Reward::Grant_From(kind, value, from);
  else
    plat::Log::Error("Quest reward kind " + std::to_string(reward_type) + " pays nothing");
}

bool Reached(int count, int max, int complete) { return count >= max && complete == 0; }

}  // namespace

// Position 0 is refused here because Claim_All_Dailies pays that row.
bool QuestManager::Claim_Daily(int position, const plat::GameObject* from) {
  auto* daily = Json_Daily_Quest::instance;
  if (!daily || position <= 0 || size_t(position) >= daily->List_Daily_Quest.size()) return false;
  auto& row = *daily->List_Daily_Quest[position];
  if (row.Daily_Quest_Accept != 1 ||
      !Reached(row.Daily_Quest_Count, row.Daily_Quest_Max_Count, row.Daily_Quest_Complete))
    return false;
  // Set before the recount, which must include this row, and before the save, which must store the
  // claim.
  row.Daily_Quest_Complete = 1;
  Pay(row.Daily_Quest_Reward_Type, row.Daily_Quest_Reward_Value, from);
  Recount_All_Dailies();
  daily->Save_Json_Daily_Quest();
  daily->Check_Complete();
  return true;
}

int QuestManager::Recount_All_Dailies() {
  auto* daily = Json_Daily_Quest::instance;
  if (!daily || daily->List_Daily_Quest.empty()) return 0;
  auto& rows = daily->List_Daily_Quest;
  int claimed = 0;
  // Starting at 1 keeps row 0's own claim out of its count.
  for (size_t i = 1; i < rows.size(); ++i) claimed += rows[i]->Daily_Quest_Complete == 1;
  rows[0]->Daily_Quest_Count = claimed;
  return claimed;
}

bool QuestManager::Claim_All_Dailies(const plat::GameObject* from) {
  auto* daily = Json_Daily_Quest::instance;
  if (!daily || daily->List_Daily_Quest.empty()) return false;
  Recount_All_Dailies();
  auto& row = *daily->List_Daily_Quest[0];
  if (!Reached(row.Daily_Quest_Count, row.Daily_Quest_Max_Count, row.Daily_Quest_Complete)) return false;
  row.Daily_Quest_Complete = 1;
  Quest_Reward::Grant_From(Quest_Reward::Kind::Honor, kAllDailiesHonor, from);
  daily->Save_Json_Daily_Quest();
  daily->Check_Complete();
  return true;
}

bool QuestManager::Claim_Achievement(int position, int multiplier, const plat::GameObject* from) {
  auto* table = Json_Achievement_Quest::instance;
  if (!table || position < 0 || size_t(position) >= table->List_Achievement_Quest.size()) return false;
  auto& row = *table->List_Achievement_Quest[position];
  if (!Reached(row.Achievement_Quest_Count, row.Achievement_Quest_Max_Count, row.Achievement_Quest_Complete))
    return false;
  row.Achievement_Quest_Complete = 1;
  // Multiplied in 64 bits, then clamped: 1,500,000,000 times 2 would overflow an int and pays
  // 2,147,483,647 instead, while a negative product pays 0.
  const int64_t value = int64_t(int(row.Achievement_Quest_Reward_Value)) * multiplier;
  Pay(row.Achievement_Quest_Reward, int(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max())), from);
  table->Save_Json_Achievement_Quest();
  table->Check_Complete();
  return true;
}
