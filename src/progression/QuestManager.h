#pragma once
#include "platform/singleton.h"

// Draws the daily quests.
class QuestManager : public plat::SceneSingleton<QuestManager> {
 public:
  static constexpr int kDrawnPerDay = 5;

  // Draws when forced (1) or when the day check has just found a new day.
  void Accept_DailyQuest(int ForceAble);
};
