/*
 * Draws one achievement's row from the achievement table and carries its claim to QuestManager,
 * either at once or through a popup offering double for a video. Init_Data reads the table through
 * Row. Check_Ad_Complete picks the path, and both paths end in QuestManager::Claim_Achievement
 * with a multiplier of 1 or 2. The popup remembers the achievement by number, so that the reward
 * can be paid after the row that asked has gone.
 */
#include "progression/UI_Achievement_Quest.h"

#include <cmath>

#include "core/GetText.h"
#include "core/SoundManager.h"
#include "platform/popup.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "progression/QuestManager.h"
#include "progression/Quest_Row.h"
#include "progression/UI_Quest.h"
#include "services/ADManager.h"

namespace {

constexpr int kApplesEarned = 1;

void Touch() { SoundManager::Play(SoundManager::Touch); }

// The pointer is borrowed from the table, which keeps ownership. Callers treat null as nothing to
// draw or claim.
Data_Achievement* Row(int position) {
  auto* table = Json_Achievement_Quest::instance;
  if (!table || position < 0 || size_t(position) >= table->List_Achievement_Quest.size()) return nullptr;
  return table->List_Achievement_Quest[position].get();
}

}  // namespace

// Halves round up, so 2,499 becomes 2K and 2,500 becomes 3K. Below 1,000, negatives included, the
// digits stay as they are.
std::string UI_Achievement_Quest::ConvertValue(int value) {
  if (value < 1000) return std::to_string(value);
  if (value < 1000000) return std::to_string(int(std::lround(value / 1000.0))) + "K";
  return std::to_string(int(std::lround(value / 1000000.0))) + "M";
}

void UI_Achievement_Quest::Init_Data() {
  Data_Achievement* row = Row(Achievement_num);
  if (!row) return;
  using namespace quest_row;
  GetText::Show_Key(Achievement_Content, row->Achievement_Quest_Content);
  const UI_Quest* quest = UI_Quest::instance;
  if (quest) Set_Sprite(Achievement_Icon, Entry(quest->Achievement_Icons, row->Achievement_Quest_Type));
  const int count = row->Achievement_Quest_Count, max_count = row->Achievement_Quest_Max_Count;
  // Only the label is shortened; the progress display still gets the raw counts.
  const bool shortened = row->Achievement_Quest_Type == kApplesEarned;
  auto number = [shortened](int v) { return shortened ? ConvertValue(v) : std::to_string(v); };
  Show_Progress(Achievement_Progress, Achievement_Progress_Text, count, max_count,
                number(count) + " / " + number(max_count));
  if (quest) Set_Sprite(Reward_Icon, Entry(quest->Reward_Icons, row->Achievement_Quest_Reward));
  Reward_Value = row->Achievement_Quest_Reward_Value;
  Set_Label(Reward_Value_Text, std::to_string(Reward_Value));
  Show_State(State_Of(count, max_count, row->Achievement_Quest_Complete), Reward_Complete, Reward_Text,
             Reward_Btn_Sprite, Quest_Complete);
}

void UI_Achievement_Quest::Check_Ad_Complete() {
  Touch();
  Data_Achievement* row = Row(Achievement_num);
  if (!row) return;
  // Any value other than 0 or 1 pays nothing and opens nothing.
  if (row->Achievement_Quest_Reward_Ad == 0) {
    Achievement_Complete(1);
  } else if (row->Achievement_Quest_Reward_Ad == 1) {
    plat::GameObject* popup = plat::Runtime::Current().popups().Show(UI_Popup_AchievementBonus::kPopup);
    if (auto* bonus = popup ? popup->GetComponentInChildren<UI_Popup_AchievementBonus>() : nullptr) bonus->Open(this);
  }
}

void UI_Achievement_Quest::Achievement_Complete(int multiplier) {
  // A refused claim leaves the row as it was drawn.
  if (!QuestManager::Claim_Achievement(Achievement_num, multiplier, Reward_Complete)) return;
  Init_Data();
  // Comes after the redraw, so a tween on the claim object that is still running by then ends too.
  if (Reward_Complete) plat::Runtime::Current().tweens().KillTarget(Reward_Complete);
}

void UI_Popup_AchievementBonus::Open(UI_Achievement_Quest* row) {
  achieve = row;
  // The number is copied because the row may not outlive the offer; -1 stands for no row.
  achieve_num = row ? row->Achievement_num : -1;
}

// Looks the row up again by number instead of using the stored pointer. A row that is found pays
// and redraws itself; otherwise QuestManager is asked directly, with no claim object.
void UI_Popup_AchievementBonus::Claim(int achievement, int multiplier) {
  UI_Achievement_Quest* shown = nullptr;
  if (UI_Quest::instance)
    for (auto* row : UI_Quest::instance->List_Achievemnt)
      if (row && row->Achievement_num == achievement) shown = row;
  if (shown)
    shown->Achievement_Complete(multiplier);
  else
    QuestManager::Claim_Achievement(achievement, multiplier, nullptr);
}

void UI_Popup_AchievementBonus::Cancle() {
  Touch();
  // Declining the video still claims the single reward.
  Claim(achieve_num, 1);
  plat::Runtime::Current().popups().Hide(kPopup);
}

void UI_Popup_AchievementBonus::Show_Ad() {
  Touch();
  if (!ADManager::instance) return;
  // The callback captures this copy and not the popup, so it stays valid if the popup is
  // destroyed, and a later Open can't change which achievement is paid.
  const int achievement = achieve_num;
  ADManager::instance->ViewAD(ADType::Achievement_Bonus, [achievement] { Pay_Double(achievement); });
}

void UI_Popup_AchievementBonus::Ad_Complete() { Pay_Double(achieve_num); }

void UI_Popup_AchievementBonus::Pay_Double(int achievement) {
  Claim(achievement, 2);
  plat::Runtime::Current().popups().Hide(kPopup);
}
