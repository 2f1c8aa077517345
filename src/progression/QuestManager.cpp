#include "progression/QuestManager.h"

// The daily draw comes with the quest issue.
void QuestManager::Accept_DailyQuest(int) {}
