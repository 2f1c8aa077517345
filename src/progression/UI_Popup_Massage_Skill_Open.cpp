/*
 * Handles taps on the skill board, keeps its two marks and opens the skill list. A press selects
 * the board, leaving it with the pointer unselects it, and a release goes on only if it is still
 * selected. The upgrade mark is set on each fixed step from an answer kept in seen_.
 */
#include "progression/UI_Popup_Massage_Skill_Open.h"

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "progression/TutorialManager.h"
#include "progression/UI_Popup_Massage_Skill.h"
#include "shop/Room_Taps.h"
#include "tables/Json_Skill_Massage.h"

void UI_Popup_Massage_Skill_Open::OnSingletonAwake() {
  plat::GameObject* self = gameObject();
  self->onPress = Guard([this] { room::Press_Select(gameObject()); });
  self->onRelease = Guard([this] { Release(); });
  self->onPointerExit = Guard([this] { room::Unselect_If_Selected(gameObject()); });
}

inline bool UI_Popup_Massage_Skill_Open::Upgradeable() {
  const auto* table = Json_Skill_Massage::instance;
  if (!table) return false;
  // Another table object, a new revision or a different row count makes the kept answer stale.
  // Look_Again stores all three with the new answer, so the following steps skip the work.
  if (table != seen_.table || Json_Skill_Massage::Rows_Revision() != seen_.revision ||
      table->List_Skill_Massage.size() != seen_.rows)
    Look_Again(*table);
  return seen_.upgradeable;
}

// Out of the step's way: it runs only after the skill rows changed.
void UI_Popup_Massage_Skill_Open::Look_Again(const Json_Skill_Massage& table) {
  seen_ = {&table, Json_Skill_Massage::Rows_Revision(), table.List_Skill_Massage.size(),
           table.Check_Upgradeable_MassageSkill()};
}

void UI_Popup_Massage_Skill_Open::FixedUpdate() {
  if (!room::Game_Initialized()) return;
  room::Show(skill_upgrade, Upgradeable());
}

// This only raises the notice mark, and Open_List puts it out. A skill stops counting once
// UI_Massage_Skill::Check_Honor has set its notice flag while drawing the cell.
void UI_Popup_Massage_Skill_Open::Check_Open_Skill() {
  auto* table = Json_Skill_Massage::instance;
  if (!table || !ResourcesManager::instance) return;
  const double honor = ResourcesManager::instance->Value_Honor;
  for (const auto& skill : table->List_Skill_Massage)
    if (honor >= int(skill->Skill_massage_honor) && int(skill->Skill_massage_notice) == 0)
      room::Show(skill_notice, true);
}

void UI_Popup_Massage_Skill_Open::Open_List(bool scrolls) {
  room::Sound(SoundManager::Open_MassageSkill);
  if (!plat::Runtime::Current().popups().Show(kListPopup)) return;
  if (auto* list = UI_Popup_Massage_Skill::instance) {
    list->Open_Massage_Skill();
    list->Enable_Scroll_Skill(scrolls);
  }
  // Reached only when the popup was shown; otherwise the mark stays up.
  room::Show(skill_notice, false);
}

// Before start-up ends the list opens only at the tutorial's word, and then it
// does not scroll: the lesson points at the first cell.
void UI_Popup_Massage_Skill_Open::Release() {
  plat::GameObject* self = gameObject();
  if (!room::Is_Selected(self)) return;
  auto* gm = GameManager::instance;
  auto* tutorial = TutorialManager::instance;
  const bool free = !room::Popup_Visible() && !(gm && (gm->isStory || gm->isTutorial));
  if (free && room::Game_Initialized()) {
    Open_List(true);
  } else if (free && tutorial && tutorial->Tutorial_MassageSkill) {
    Open_List(false);
    if (TutorialManager::Undone(&Json_Tutorial::Tutorial_LearnSkill)) tutorial->Tutorial_Skill_Step2();
  }
  // Runs for each release with the board selected, even when no list was opened.
  if (GameManager::instance) GameManager::instance->UnSelect_Scale(self);
}
