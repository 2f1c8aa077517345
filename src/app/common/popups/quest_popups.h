#pragma once
// The quest and attendance popups' builders, registered together by RegisterQuestScreens.
#include "platform/runtime.h"

void RegisterQuest(plat::Runtime& rt);
void RegisterAchievementBonus(plat::Runtime& rt);
void RegisterGuideQuest(plat::Runtime& rt);
void RegisterAttendance(plat::Runtime& rt);
