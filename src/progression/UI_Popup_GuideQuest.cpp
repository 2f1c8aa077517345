/*
 * Fills the guide popup from the current guide quest and answers its single button. A refresh
 * clears the done flag, fetches the quest, draws its texts and reward, then measures progress,
 * which sets isComplete and the button's look. Check_Complete later reads that flag to choose
 * between claiming the reward and opening the screen where the quest is done, so a refresh has to
 * come before a tap.
 */
#include "progression/UI_Popup_GuideQuest.h"

#include "core/GetText.h"
#include "core/SoundManager.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "playerdata/Json_TextData.h"
#include "progression/GuideQuestManager.h"
#include "progression/Quest_Row.h"
#include "progression/UI_Popup_Massage_Skill_Info.h"
#include "screens/UI_Facility.h"
#include "screens/UI_Staff_Employee.h"

namespace {
plat::PopupManager& Popups() { return plat::Runtime::Current().popups(); }
}  // namespace

void UI_Popup_GuideQuest::Refresh_GuideQuest() {
  isComplete = false;
  GetCurrent_GuideQuest();
  Show_GuideQuest_Content();
}

void UI_Popup_GuideQuest::GetCurrent_GuideQuest() {
  cur_Guide = GuideQuestManager::Current();
  // The empty record keeps cur_Guide non-null for the dereferences that follow, and its index 0
  // makes Show_GuideQuest_Content hide the popup.
  if (!cur_Guide) cur_Guide = std::make_shared<Data_GuideQuest>();
}

void UI_Popup_GuideQuest::Show_GuideQuest_Content() {
  if (cur_Guide->index == 0) {
    Popups().Hide(GuideQuestManager::kPopup);
    return;
  }
  using namespace quest_row;
  GetText::Show_Key(GuideQest_Title, cur_Guide->Guide_Name);
  GetText::Show_Key(GuideQest_Content, cur_Guide->Guide_Content);
  Set_Sprite(GuideQuest_RewardIcon, Entry(GuideQuest_RewardIcons, cur_Guide->Guide_Reward_Kind));
  Set_Label(GuideQest_RewardValue, "+ " + std::to_string(int(cur_Guide->Guide_Reward_Value)));
  Check_Progress();
}

void UI_Popup_GuideQuest::Check_Progress() {
  using namespace quest_row;
  // The count is blanked first because a quest whose progress is not known writes none, and the
  // last quest's count would stay on show.
  Set_Label(GuideQuest_Progress, "");
  if (GuideQuest_Promote_Icon) GuideQuest_Promote_Icon->SetActive(false);
  const GuideQuestManager::Progress progress = GuideQuestManager::Progress_Of(*cur_Guide);
  if (progress.known) {
    Set_Label(GuideQuest_Progress,
              "( " + std::to_string(progress.now) + " / " + std::to_string(int(cur_Guide->Guide_Clear_Value)) + " )");
    isComplete = progress.done;
  }
  if (GuideQuest_Promote_Icon) GuideQuest_Promote_Icon->SetActive(cur_Guide->index == GuideQuestManager::kPromoteGuide);
  if (!GuideQuest_Btn) return;
  GuideQuest_Btn->SetActive(true);
  if (GuideQuest_Btn->button) GuideQuest_Btn->button->interactable = true;
  const GuideQuestManager::Step* step = GuideQuestManager::Step_Of(cur_Guide->index);
  // Sprite 1 is the starting choice. A done quest takes 2; an unfinished one whose step has no
  // target takes 0 and a button that cannot be pressed.
  int sprite = 1;
  const char* label = "Guide_Quest_Button_00";
  if (isComplete) {
    sprite = 2, label = "Daily_Quest_Button_01";
  } else if (step && step->target == GuideQuestManager::Target::None) {
    sprite = 0, label = "Daily_Quest_Button_02";
    if (GuideQuest_Btn->button) GuideQuest_Btn->button->interactable = false;
  }
  Set_Sprite(GuideQuest_Btn, Entry(GuideQuest_Btn_Sprites, sprite));
  GetText::Show_Key(GuideQuest_Btn_Progress, label);
}

void UI_Popup_GuideQuest::Check_Complete() {
  SoundManager::Play(SoundManager::Touch);
  if (isComplete) {
    // Hidden before the coroutine starts, so a second tap cannot begin another claim during the
    // wait. Check_Progress shows the button again after the refresh.
    if (GuideQuest_Btn) GuideQuest_Btn->SetActive(false);
    StartCoroutine(GetReward_GuideQuest(), "GetReward_GuideQuest");
    return;
  }
  const GuideQuestManager::Step* step = GuideQuestManager::Step_Of(cur_Guide->index);
  // A quest without a step is handled like one without a target: nothing opens, and the guide
  // popup still closes below.
  switch (step ? step->target : GuideQuestManager::Target::None) {
    case GuideQuestManager::Target::Skill: Guide_MoveSkill_Massage(step->targetId); break;
    case GuideQuestManager::Target::Facility: Guide_MoveFacility_Massage(step->targetId); break;
    case GuideQuestManager::Target::Hire: Popups().Show(UI_Staff_Employee::kPopup); break;
    case GuideQuestManager::Target::None: plat::Log::Info("Null"); break;
  }
  Popups().Hide(GuideQuestManager::kPopup);
}

void UI_Popup_GuideQuest::Guide_MoveSkill_Massage(int skill) {
  plat::Log::Info("Guide: massage skill " + std::to_string(skill));
  // A detail shown unfilled would be the last skill looked at, or none.
  if (!Popups().Show(UI_Popup_Massage_Skill_Info::kPopup)) return;
  if (auto* info = UI_Popup_Massage_Skill_Info::instance) info->Open_Skill_Info(skill);
}

void UI_Popup_GuideQuest::Guide_MoveFacility_Massage(int item) {
  plat::Log::Info("Guide: massage facility " + std::to_string(item));
  if (!Popups().Show(UI_Facility::kPopup)) return;
  if (UI_Facility::instance) UI_Facility::instance->Select_Menu(UI_Facility::kMassageObjects);
  UI_Facility::Open_Detail(facility::kMassage, item);
}

// After a successful claim the quest stays on show for half a second before the next one replaces
// it. A refused claim refreshes at once, which works out isComplete again and brings the button
// back.
plat::Co UI_Popup_GuideQuest::GetReward_GuideQuest() {
  // The claim re-reads the condition: churu spent since the popup opened makes quest 109 not done again.
  if (!GuideQuestManager::Claim_Current(GuideQuest_RewardIcon)) {
    Refresh_GuideQuest();
    co_return;
  }
  co_await plat::Wait(kRefreshAfterRewardSeconds);
  Refresh_GuideQuest();
}
