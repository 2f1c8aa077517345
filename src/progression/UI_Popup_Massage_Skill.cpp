/*
 * Draws the list of massage skills and decides what a tap on a cell does. Open_Massage_Skill
 * numbers the cells, and each cell looks up its row by that number, sets icon and name, settles
 * its lock from honor, then shows whether the skill is learned and ready to upgrade. Check_Honor
 * may write the unlock into the row, so it runs before Check_Get reads it.
 */
#include "progression/UI_Popup_Massage_Skill.h"

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "progression/UI_Book_Pages.h"
#include "progression/UI_Popup_Massage_Skill_Info.h"
#include "progression/book_ui.h"
#include "services/ToolAdsManager.h"
#include "shop/Room_Taps.h"
#include "tables/CalcurationMassageSkill.h"
#include "tables/Json_Skill_Massage.h"
#include "progression/TutorialManager.h"

using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;

namespace {
void Interactable(plat::GameObject* obj, bool on) {
  if (obj && obj->button) obj->button->interactable = on;
}
}  // namespace

void UI_Popup_Massage_Skill::Open_Massage_Skill() {
  for (size_t k = 0; k < List_Massage_Skills.size(); ++k) {
    UI_Massage_Skill* cell = List_Massage_Skills[k];
    if (!cell) continue;
    // The position in the list is also the index into the skill table, so both must keep the same
    // order. An empty slot is skipped but still uses up its number.
    cell->id = int(k);
    cell->Check_Skill();
  }
}

void UI_Popup_Massage_Skill::Enable_Scroll_Skill(bool enable) {
  if (auto* pages = Scroll_Skill ? Scroll_Skill->GetComponent<UI_Book_Pages>() : nullptr) pages->scrollable = enable;
}

void UI_Popup_Massage_Skill::Show_Banner() {
  auto* gm = GameManager::instance;
  ToolAdsManager::Show_Screen_Banner(loadBanner, room::Game_Initialized() && !(gm && gm->isTutorial));
}

void UI_Popup_Massage_Skill::Hide_Banner() { ToolAdsManager::Hide_Screen_Banner(loadBanner); }

std::shared_ptr<Data_Skill_Massage> UI_Massage_Skill::Skill_At(int id) {
  auto* table = Json_Skill_Massage::instance;
  // A missing table or a negative id gives null too, so callers test the result and not the id.
  if (!table || id < 0 || id >= int(table->List_Skill_Massage.size())) return nullptr;
  return table->List_Skill_Massage[size_t(id)];
}

bool UI_Massage_Skill::Full(int exp, int skill_id, int lv) {
  // With a need of 50, 50 experience gives 1.0 and is full, while 49 gives 0.98 and is not.
  const int need = CalcurationMassageSkill::CalcurationMassageSkill_MaxExp(skill_id, lv);
  // A skill the formulas do not know never fills.
  return need > 0 && double(exp) / double(need) >= 1.0;
}

void UI_Massage_Skill::Awake() {
  plat::GameObject* cell = gameObject();
  // The handler already on the cell is moved into the new one and runs first, so the locked tap is
  // added to the release and does not replace it.
  cell->onRelease = Guard([this, before = std::move(cell->onRelease)] {
    if (before) before();
    Tap_Locked();
  });
}

void UI_Massage_Skill::Tap_Locked() {
  const plat::GameObject* cell = gameObject();
  // A cell whose button is interactable is left to its own click. For a locked one,
  // Open_Skill_Info finds the row still closed and sends the honor message.
  if (!cell->button || cell->button->interactable) return;
  if (auto s = Skill_At(id); s && int(s->Skill_massage_open) == 0) Open_Skill_Info();
}

void UI_Massage_Skill::Check_Skill() {
  auto s = Skill_At(id);
  if (!s) {
    gameObject()->SetActive(false);
    return;
  }
  plat::SetSprite(skill_icon, book_ui::Sprite_At(Skill_Icons, id));
  book_ui::Set_Text(skill_name, book_ui::Text(s->Skill_Massage_name));
  Check_Honor();
  Check_Get();
}

void UI_Massage_Skill::Check_Honor() {
  auto s = Skill_At(id);
  if (!s) return;
  const double honor = ResourcesManager::instance ? double(ResourcesManager::instance->Value_Honor) : 0.0;
  const int open = s->Skill_massage_open;
  if (open == 0 && honor >= int(s->Skill_massage_honor)) {
    Interactable(gameObject(), true);
    room::Show(Skill_Lock, false);
    if (int(s->Skill_massage_notice) != 0) {
      room::Show(Skill_Notice, false);
      return;
    }
    // Both flags are saved when the badge appears, so the unlock holds even if honor falls later.
    // The next check takes the open branch, where notice 1 puts the badge out.
    s->Skill_massage_open = 1;
    s->Skill_massage_notice = 1;
    Json_Skill_Massage::instance->Save_Json_Skill_Massage();
    room::Show(Skill_Notice, true);
  } else if (open == 0) {
    Interactable(gameObject(), false);
    room::Show(Skill_Lock, true);
  } else if (open == 1) {
    Interactable(gameObject(), true);
    room::Show(Skill_Lock, false);
    if (int(s->Skill_massage_notice) == 1) room::Show(Skill_Notice, false);
  }
}

void UI_Massage_Skill::Check_Get() {
  auto s = Skill_At(id);
  if (!s) return;
  const int open = s->Skill_massage_open, get = s->Skill_massage_get;
  // The icon gets its colour only when the skill is both open and learned, and only then is the
  // upgrade mark worked out.
  if (open == 1 && get == 1) {
    book_ui::Gray(skill_icon, false);
    Check_UpgradeAble();
  } else if (open == 0 || (open == 1 && get == 0)) {
    book_ui::Gray(skill_icon, true);
  }
}

void UI_Massage_Skill::Check_UpgradeAble() {
  auto s = Skill_At(id);
  if (s) room::Show(Skill_Upgradeable, Full(s->Skill_massage_exp, s->index, s->Skill_massage_lv));
}

void UI_Massage_Skill::Open_Skill_Info() {
  room::Sound(SoundManager::Touch);
  auto s = Skill_At(id);
  if (!s) return;
  const int open = s->Skill_massage_open;
  if (open == 1) {
    // If the popup cannot be shown, nothing is filled and the tutorial does not move on.
    if (!plat::Runtime::Current().popups().Show(kInfoPopup)) return;
    if (auto* info = UI_Popup_Massage_Skill_Info::instance) info->Open_Skill_Info(id);
    if (TutorialManager::Undone(&Json_Tutorial::Tutorial_LearnSkill) && TutorialManager::instance)
      TutorialManager::instance->Tutorial_Skill_Step3();
  } else if (open == 0 && GameManager::instance) {
    GameManager::instance->Send_System_Message_Honor(s->Skill_massage_honor);
  }
}
