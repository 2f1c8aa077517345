/*
 * Runs the chain of guide quests one step at a time. The current quest is the first row not yet
 * cleared; its index picks an entry in `kSteps`, whose function measures progress against the
 * row's clear value. Check_RemainGuide looks the quest up and shows or hides the guide,
 * FixedUpdate keeps the icon in line with its progress, and Claim_Current pays the reward, clears
 * the row and moves the chain on. Count_Promote feeds the one step that needs a stored counter.
 */
#include "progression/GuideQuestManager.h"

#include <cstdint>
#include <iterator>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "core/SoundManager.h"
#include "platform/analytics.h"
#include "platform/env.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_GuideQuest.h"
#include "progression/Quest_Reward.h"
#include "progression/Quest_Row.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/ObjectBands.h"

namespace {

// Gives 1 or 0 so that it can be measured against a clear value. A missing table or a position
// outside the list counts as not learned.
int Skill_Learned(int position) {
  auto* skills = Json_Skill_Massage::instance;
  if (!skills || position < 0 || size_t(position) >= skills->List_Skill_Massage.size()) return 0;
  return skills->List_Skill_Massage[position]->Skill_massage_get == 1;
}

// The category is a pointer to member, so one function serves every facility list. Only the list's
// first row is looked at.
int First_Owned(List<Data_MassageObject> Json_MassageObject::*category) {
  auto* objects = Json_MassageObject::instance;
  if (!objects || (objects->*category).empty()) return 0;
  return (objects->*category)[0]->Massage_get == 1;
}

// With a clear value of 1, a flag of 1 is done and 0 is not; a clear value of 0 would be done at
// once.
GuideQuestManager::Progress Flag(int flag, int target) { return {true, flag >= target, flag}; }

using Target = GuideQuestManager::Target;
using Progress = GuideQuestManager::Progress;
using object_band::MassageTable;
constexpr int kCounter = object_band::Of(object_band::kMassage, 6);
constexpr int kWindow = object_band::Of(object_band::kMassage, 7);

// Each step's own condition, measured against its row's clear value.
constexpr GuideQuestManager::Step kSteps[] = {
    {100, "GuideQuest0_Learn_HappyOil", Target::Skill, 1, [](int target) { return Flag(Skill_Learned(1), target); }},
    {101, "GuideQuest1_BuyFacility_Second-WoodenMat", Target::Facility, MassageTable(1),
     [](int target) { return Flag(First_Owned(&Json_MassageObject::List_Massage_Table_02), target); }},
    {102, "GuideQuest2_Employee_NewStaff", Target::Hire, 0,
     [](int) {
       // The row's clear value is ignored here: a count of 1 is not done, 2 is.
       const int hired = Json_Staff_Massage::instance ? Json_Staff_Massage::instance->Count_Staff_Massage() : 0;
       return Progress{true, hired > 1, hired};
     }},
    {103, "GuideQuest3_Learn_BabyOil", Target::Skill, 2, [](int target) { return Flag(Skill_Learned(2), target); }},
    {GuideQuestManager::kPromoteGuide, "GuideQuest4_Promote_Count20", Target::None, 0,
     [](int target) {
       auto* guide = Json_GuideQuest::instance;
       const size_t row = GuideQuestManager::kPromoteRow;
       // Reads the counter that Count_Promote raises, from the same row; a list too short to hold
       // that row counts as 0.
       const int now =
           guide && guide->List_GuideQuest.size() > row ? int(guide->List_GuideQuest[row]->Guide_Now_Value) : 0;
       return Progress{true, now >= target, now};
     }},
    {105, "GuideQuest5_BuyFacility_Third-WoodenMat", Target::Facility, MassageTable(2),
     [](int target) { return Flag(First_Owned(&Json_MassageObject::List_Massage_Table_03), target); }},
    {106, "GuideQuest6_BuyFacility_WoodenCounter", Target::Facility, kCounter,
     [](int target) { return Flag(First_Owned(&Json_MassageObject::List_Massage_Counter), target); }},
    {107, "GuideQuest7_BuyFacility_NormalWindow", Target::Facility, kWindow,
     [](int target) { return Flag(First_Owned(&Json_MassageObject::List_Massage_Window), target); }},
    {108, "GuideQuest8_BuyFacility_WarmStones", Target::Skill, 3,
     [](int target) { return Flag(Skill_Learned(3), target); }},
    {109, "GuideQuest9_Collect_Churu30", Target::None, 0,
     [](int target) {
       // Measures the amount held now, not a running total, so the step stops being done if the
       // amount falls below the target before the claim.
       const int churu = ResourcesManager::instance ? int(ResourcesManager::instance->Value_Churu) : 0;
       return Progress{true, churu >= target, churu};
     }},
};

constexpr bool Numbered_In_Order() {
  for (size_t i = 0; i < std::size(kSteps); ++i)
    if (kSteps[i].index != GuideQuestManager::kFirstGuide + int(i)) return false;
  return true;
}
// Step_Of finds a step by subtraction alone: index 103 less 100 is place 3. A step added out of
// order would pair rows with the wrong condition, so it stops the build instead.
static_assert(Numbered_In_Order(), "a step's place in the chain is its index less the first guide's");

}  // namespace

const GuideQuestManager::Step* GuideQuestManager::Step_Of(int index) {
  // The wider type keeps the subtraction from overflowing on an extreme negative index; anything
  // outside the chain gives null.
  const int64_t at = int64_t(index) - kFirstGuide;
  return at >= 0 && at < int64_t(std::size(kSteps)) ? &kSteps[at] : nullptr;
}

GuideQuestManager::Progress GuideQuestManager::Progress_Of(const Data_GuideQuest& row) {
  const Step* step = Step_Of(row.index);
  return step ? step->progress(row.Guide_Clear_Value) : Progress{};
}

// List order decides the chain, not the index. Null means either that the table is not there or
// that every row is cleared.
std::shared_ptr<Data_GuideQuest> GuideQuestManager::Current() {
  auto* guide = Json_GuideQuest::instance;
  if (!guide) return nullptr;
  for (auto& row : guide->List_GuideQuest)
    if (row->Guide_Clear_Check == 0) return row;
  return nullptr;
}

// Looks the row up afresh instead of trusting `cur_Guide`, and checks its progress again, so a
// claim made too early pays nothing and returns false.
bool GuideQuestManager::Claim_Current(const plat::GameObject* from) {
  auto row = Current();
  if (!row || !Progress_Of(*row).done) return false;
  if (const Step* step = Step_Of(row->index)) plat::Env::Current().analytics->CustomEvent(step->analyticsEvent);
  switch (int(row->Guide_Reward_Kind)) {
    case 0: Quest_Reward::Grant_From(Quest_Reward::Kind::Apple, row->Guide_Reward_Value, from); break;
    case 1: Quest_Reward::Grant_From(Quest_Reward::Kind::Churu, row->Guide_Reward_Value, from); break;
    case 2: Quest_Reward::Grant_From(Quest_Reward::Kind::Wool, row->Guide_Reward_Value, from); break;
    // An unknown kind is only logged; the row is still cleared below, so the chain does not stop
    // at it.
    default: plat::Log::Error("Guide reward kind " + std::to_string(int(row->Guide_Reward_Kind)) + " pays nothing");
  }
  // Must be set before Check_RemainGuide, which would otherwise find this same row as the current
  // quest again.
  row->Guide_Clear_Check = 1;
  Json_GuideQuest::instance->Save_Json_GuideQuest();
  if (instance) instance->Check_RemainGuide();
  return true;
}

void GuideQuestManager::Start() {
  if (Test_Guide) Test_Guide->SetActive(isTest);
}

void GuideQuestManager::FixedUpdate() {
  // Before the chain is looked up, and once it is over, there is nothing to
  // check until Check_RemainGuide finds a current quest.
  if (!cur_Guide) {
    LeaveStep();
    return;
  }
  if (GameManager::instance && GameManager::instance->isGameInitialize && UI_Guide && UI_Guide->activeSelf())
    Check_Complete();
}

void GuideQuestManager::Check_RemainGuide() {
  // Hidden first, so the guide stays hidden when no quest is left.
  if (UI_Guide) UI_Guide->SetActive(false);
  cur_Guide = Current();
  if (cur_Guide && UI_Guide) UI_Guide->SetActive(true);
  // Undoes the LeaveStep that FixedUpdate calls while there is no current quest.
  if (cur_Guide) RejoinStep();
}

void GuideQuestManager::Open_GuideQuest() {
  SoundManager::Play(SoundManager::Touch);
  plat::Runtime::Current().popups().Show(kPopup);
}

void GuideQuestManager::Check_Complete() {
  if (!cur_Guide) return;
  const Step* step = Step_Of(cur_Guide->index);
  if (!step) return;
  // Runs every step while the guide shows: the icon is written only when it differs.
  const size_t icon = step->progress(cur_Guide->Guide_Clear_Value).done ? 1 : 0;
  // A missing or empty icon name leaves the shown sprite as it is.
  if (icon >= UI_Guide_Icons.size() || UI_Guide_Icons[icon].empty()) return;
  // The sprite name is read from the image when the object has one, otherwise from the object
  // itself.
  const std::string& shown = UI_Guide->image ? UI_Guide->image->sprite : UI_Guide->sprite;
  if (shown != UI_Guide_Icons[icon]) Show_Icon(UI_Guide_Icons[icon]);
}

void GuideQuestManager::Show_Icon(const std::string& sprite) { quest_row::Set_Sprite(UI_Guide, sprite); }

void GuideQuestManager::Count_Promote() {
  auto* guide = Json_GuideQuest::instance;
  // Promotions count only while the promote quest is the current one and its guide shows; those
  // made earlier are not added later.
  if (!guide || !UI_Guide || !UI_Guide->activeSelf() || !cur_Guide || cur_Guide->index != kPromoteGuide) return;
  if (guide->List_GuideQuest.size() <= size_t(kPromoteRow)) return;
  guide->List_GuideQuest[kPromoteRow]->Guide_Now_Value += 1;
  // Saved at each promotion, so the count does not rest on a later save.
  guide->Save_Json_GuideQuest();
}
