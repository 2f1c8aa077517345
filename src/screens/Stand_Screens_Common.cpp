/*
 * Touch sound, system messages and tutorial checks for the stand screens, each of the checks
 * answering false while its singleton is missing.
 */
#include "screens/Stand_Screens_Common.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "playerdata/Json_TextData.h"
#include "progression/TutorialManager.h"

namespace stand_screens {

void Touch() { SoundManager::Play(SoundManager::Touch); }

void Message(const std::string& key) {
  if (GameManager::instance) GameManager::instance->Send_System_Message(Json_TextData::Text(key));
}

// False can therefore mean either unfinished or not loaded yet.
bool Done(List<Data_Tutorial> Json_Tutorial::*group) {
  return Json_Tutorial::instance && Json_Tutorial::IsDone(Json_Tutorial::instance->*group);
}

// Hides the overlay without touching the tutorial's progress.
void Hide_Tutorial_Spotlight() {
  if (TutorialManager::instance && TutorialManager::instance->Tutorial_Alpha)
    TutorialManager::instance->Tutorial_Alpha->SetActive(false);
}

bool In_Tutorial() { return GameManager::instance && GameManager::instance->isTutorial; }

}  // namespace stand_screens
