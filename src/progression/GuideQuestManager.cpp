#include "progression/GuideQuestManager.h"

// Guide quests come with the guide-quest issue.
void GuideQuestManager::Check_RemainGuide() {}
