/*
 * Draws the daily quest rows and the all-dailies row from one table, and passes their claims to
 * QuestManager. A successful claim on a single row redraws that row and then the all-dailies row,
 * whose count is taken afresh each time it is drawn.
 */
#include "progression/UI_Daily_Quest.h"

#include "core/GetText.h"
#include "core/SoundManager.h"
#include "playerdata/Json_Daily_Quest.h"
#include "progression/QuestManager.h"
#include "progression/Quest_Row.h"
#include "progression/UI_Quest.h"

namespace {

void Touch() { SoundManager::Play(SoundManager::Touch); }

Data_DailtyQuest* Row(int position) {
  auto* daily = Json_Daily_Quest::instance;
  if (!daily || position < 0 || size_t(position) >= daily->List_Daily_Quest.size()) return nullptr;
  return daily->List_Daily_Quest[position].get();
}

std::string Progress_Text(int count, int max_count) {
  return std::to_string(count) + " / " + std::to_string(max_count);
}

// Does nothing while the quest screen or its all-dailies row is absent.
void Refresh_All_Dailies() {
  if (UI_Quest::instance && UI_Quest::instance->Daily_Complete) UI_Quest::instance->Daily_Complete->Init_Data();
}

}  // namespace

void UI_Daily_Quest::Init_Data() {
  Data_DailtyQuest* row = Row(Daily_num);
  if (!row) return;
  using namespace quest_row;
  GetText::Show_Key(Daily_Content, row->Daily_Quest_Content);
  const UI_Quest* quest = UI_Quest::instance;
  // Icons come from the quest screen's lists; without that screen the texts and progress are still
  // filled in.
  if (quest) Set_Sprite(Daily_Icon, Entry(quest->Daily_Icons, row->Daily_Quest_Type));
  Show_Progress(Daily_Progress, Daily_Progress_Text, row->Daily_Quest_Count, row->Daily_Quest_Max_Count,
                Progress_Text(row->Daily_Quest_Count, row->Daily_Quest_Max_Count));
  if (quest) Set_Sprite(Reward_Icon, Entry(quest->Reward_Icons, row->Daily_Quest_Reward_Type));
  Reward_Value = row->Daily_Quest_Reward_Value;
  Set_Label(Reward_Value_Text, std::to_string(Reward_Value));
  Show_State(State_Of(row->Daily_Quest_Count, row->Daily_Quest_Max_Count, row->Daily_Quest_Complete), Reward_Complete,
             Reward_Text, Reward_Btn_Sprite, Quest_Complete);
}

void UI_Daily_Quest::Daily_Complete() {
  Touch();
  // When the claim is refused, neither row is redrawn.
  if (!QuestManager::Claim_Daily(Daily_num, Reward_Complete)) return;
  Init_Data();
  Refresh_All_Dailies();
}

void UI_Daily_Quest_Complete::Init_Data() {
  // Position 0 of the daily table is the all-dailies row, so the drawn quests' Daily_num should
  // point past it.
  Data_DailtyQuest* row = Row(0);
  if (!row) return;
  using namespace quest_row;
  // The recount comes before the drawing, so the progress and the button state below use the same
  // fresh number and not the stored Daily_Quest_Count.
  const int count = QuestManager::Recount_All_Dailies();
  GetText::Show_Key(Daily_Content, row->Daily_Quest_Content);
  Show_Progress(Daily_Progress, Daily_Progress_Text, count, row->Daily_Quest_Max_Count,
                Progress_Text(count, row->Daily_Quest_Max_Count));
  Show_State(State_Of(count, row->Daily_Quest_Max_Count, row->Daily_Quest_Complete), Reward_Complete, Reward_Text,
             Reward_Btn_Sprite, Quest_Complete);
}

void UI_Daily_Quest_Complete::Daily_Complete() {
  Touch();
  // Redraws only itself, since the single rows don't depend on this claim here.
  if (QuestManager::Claim_All_Dailies(Reward_Complete)) Init_Data();
}
