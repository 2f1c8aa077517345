/*
 * Cleans a piece of trash when it is released with no popup open, lowering the saved trash count,
 * advancing the quests and hiding the object.
 */
#include "shop/Data_Trash.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_UserData.h"
#include "shop/ReportManager.h"

void Data_Trash::Awake() {
  gameObject()->onRelease = Guard([this] {
    if (!plat::Runtime::Current().popups().IsAnyVisible()) Clean_Trash();
  });
}

void Data_Trash::Clean_Trash() {
  SoundManager::Play(kSoundCleaning);
  // Only this one trash type asks for the report; the rest of the cleaning is the same for all
  // types.
  if (trash_type == kDetectiveTrioType) GetReport_DetectiveTrio();
  if (GameManager::instance) GameManager::instance->Effect_Cloud(gameObject());
  if (auto* user = Json_UserData::instance; user && user->UserData) {
    // The saved count stops at 0: from 3 it goes to 2, and from 0 it stays 0 instead of turning
    // negative.
    int left = int(user->UserData->UserData_Trash_Count) - 1;
    user->UserData->UserData_Trash_Count = left > 0 ? left : 0;
    user->Save_Json_UserData();
  }
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kQuestCleaning, 1);
  if (Json_Daily_Quest::instance) Json_Daily_Quest::instance->Count_DailyQuest(kQuestCleaning, 1);
  gameObject()->SetActive(false);
}

void Data_Trash::GetReport_DetectiveTrio() {
  if (ReportManager::instance) ReportManager::instance->Get_Report(kReportDetectiveTrio);
}
