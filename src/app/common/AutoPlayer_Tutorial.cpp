// The newcomer who follows the tutorial: reads each line of the dialogue and
// touches what the spotlight shows.
#include <string>

#include "app/common/AutoPlayer.h"
#include "core/GameManager.h"
#include "platform/popup.h"
#include "progression/TutorialManager.h"
#include "progression/UI_Tutorial.h"
#include "screens/UI_Staff_Employee_Result.h"

namespace {
constexpr const char* kNextButton = "Btn_Next";
// The hire lesson's card is read without a spotlight: its newcomer is kept.
constexpr const char* kKeepButton = "Btn_Pick";

bool Inside_Popup(plat::GameObject* obj, plat::Runtime& rt) {
  for (plat::GameObject* popup : rt.popups().VisibleObjects())
    for (plat::GameObject* p = obj; p; p = p->parent())
      if (p == popup) return true;
  return false;
}
}  // namespace

bool AutoPlayer::Follow_Tutorial() {
  if (auto* dialogue = UI_Tutorial::instance; dialogue && dialogue->gameObject()->activeInHierarchy()) {
    plat::GameObject* next = dialogue->gameObject()->Find(kNextButton);
    if (!next || !next->activeInHierarchy()) return false;
    Tap(next);
    return true;
  }
  if (plat::GameObject* card = rt_.popups().Visible(UI_Staff_Employee_Result::kPopup);
      card && TutorialManager::Undone(&Json_Tutorial::Tutorial_EmployeeStaff)) {
    plat::GameObject* keep = card->Find(kKeepButton);
    if (!keep || !keep->activeInHierarchy()) return false;
    Tap(keep);
    return true;
  }
  auto* tutorial = TutorialManager::instance;
  if (!tutorial || !tutorial->Tutorial_Alpha || !tutorial->Tutorial_Alpha->activeInHierarchy()) return false;
  plat::GameObject* target = tutorial->Spotlight_Target();
  // A card that popped up over the room (a report, a guest's first visit) is read first.
  if (target && rt_.popups().IsAnyVisible() && !Inside_Popup(target, rt_)) return false;
  // The spotlight waits on a popup still opening: nothing else is touched meanwhile.
  if (!target) return rt_.popups().IsAnyVisible();
  if (target->button && !target->button->interactable) return true;
  Tap(target);
  return true;
}
