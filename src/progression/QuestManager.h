#pragma once
// Draws the day's daily quests and pays claimed quests. Every claim pays a
// reached, unclaimed quest exactly once, whoever asks (a row, a video's grant
// arriving after the popup closed): a second claim of the same quest pays nothing.
#include "platform/object.h"
#include "platform/singleton.h"
#include "progression/Quest_Reward.h"

class QuestManager : public plat::SceneSingleton<QuestManager> {
 public:
  static constexpr int kDrawnPerDay = 5;
  static constexpr int kAllDailiesHonor = 50;

  // Draws when forced (1) or when the day check has just found a new day.
  void Accept_DailyQuest(int ForceAble);

  // A reward kind of the quest tables (0 honor, 1 apples, 2 wool) as a token's;
  // false for any other kind, which pays nothing.
  static bool Reward_Kind(int reward_type, Quest_Reward::Kind& kind);

  // The daily row at that list position (not the all-dailies row); its token starts at `from`.
  static bool Claim_Daily(int position, const plat::GameObject* from);
  // The all-dailies row: its count recounted, then paid when reached.
  static bool Claim_All_Dailies(const plat::GameObject* from);
  // The achievement at that list position, its reward times `multiplier`.
  static bool Claim_Achievement(int position, int multiplier, const plat::GameObject* from);
  // The all-dailies row's count: the other daily rows claimed today (in memory).
  static int Recount_All_Dailies();
};
