#pragma once
#include "platform/singleton.h"

// Draws the daily quests.
class QuestManager : public plat::SceneSingleton<QuestManager> {
 public:
  void Accept_DailyQuest(int ForceAble);
};
