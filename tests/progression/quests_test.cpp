// The daily draw, the quest popup's rows and their claims, and the reward tokens.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "QuestFixture.h"
#include "core/Pooling_Item.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Daily_Quest.h"
#include "progression/QuestManager.h"
#include "progression/UI_Achievement_Quest.h"
#include "progression/UI_Daily_Quest.h"
#include "progression/UI_Quest.h"
#include "services/ADManager.h"

namespace {

class QuestTest : public QuestFixture {
 protected:
  static List<Data_DailtyQuest>& Dailies() { return Json_Daily_Quest::instance->List_Daily_Quest; }
  static List<Data_Achievement>& Achievements() { return Json_Achievement_Quest::instance->List_Achievement_Quest; }
  // The first drawn daily quest (today's draw made now), made reached.
  static int Reach_A_Daily() {
    QuestManager::instance->Accept_DailyQuest(1);
    for (size_t i = 1; i < Dailies().size(); ++i)
      if (Dailies()[i]->Daily_Quest_Accept == 1) {
        Dailies()[i]->Daily_Quest_Count = int(Dailies()[i]->Daily_Quest_Max_Count);
        return int(i);
      }
    return -1;
  }
  // The first achievement with that doubling offer paying that kind, made reached.
  static int Reach_An_Achievement(int offer, int kind) {
    for (size_t i = 0; i < Achievements().size(); ++i) {
      auto& row = *Achievements()[i];
      if (row.Achievement_Quest_Reward_Ad == offer && row.Achievement_Quest_Reward == kind &&
          row.Achievement_Quest_Complete == 0) {
        row.Achievement_Quest_Count = int(row.Achievement_Quest_Max_Count);
        return int(i);
      }
    }
    return -1;
  }
  bool Open_Achievements() { return From_Menu("Btn_Quest") && player.Tap("UI-Popup_Quest/Btn_Achievement"); }
  // Turns the shown page to the last, as the player would with the arrow.
  bool Turn_To_The_Last_Page() {
    for (int pages = UI_Quest::instance->Page_Count(); UI_Quest::instance->Page() + 1 < pages;)
      if (!player.Tap("UI-Popup_Quest/Btn_Page_Next")) return false;
    return true;
  }
  static int Flying(const std::vector<plat::GameObject*>& tokens) {
    int n = 0;
    for (auto* t : tokens) n += t->activeSelf();
    return n;
  }
};

TEST_F(QuestTest, ANewDayWhileTheGameRunsDrawsFiveQuestsListedUnderTheAllDailiesRow) {
  for (auto& row : Dailies()) row->Daily_Quest_Accept = 0;
  AdvanceServerTime(86400);
  RunFor(61);  // the next day check
  int accepted = 0;
  for (size_t i = 1; i < Dailies().size(); ++i) accepted += Dailies()[i]->Daily_Quest_Accept == 1;
  EXPECT_EQ(accepted, 5);
  int saved = 0;
  for (const auto& row : Saved("Quest_Daily")) saved += row.value("Daily_Quest_Accept", 0);
  EXPECT_EQ(saved, 5);

  ASSERT_TRUE(From_Menu("Btn_Quest"));
  ASSERT_TRUE(UI_Quest::instance);
  ASSERT_EQ(UI_Quest::instance->List_Daily.size(), 5u);
  for (auto* row : UI_Quest::instance->List_Daily) EXPECT_EQ(int(Dailies()[row->Daily_num]->Daily_Quest_Accept), 1);
  plat::GameObject* all = player.Find("UI-Popup_Quest/Daily_Complete/Quest_Progress_Text");
  ASSERT_TRUE(all && all->label);
  EXPECT_EQ(all->label->text, "0 / " + std::to_string(int(Dailies()[0]->Daily_Quest_Max_Count)));
}

// A claim is booked in the user record with its save, before its token lands:
// a game closed while the token flies keeps the reward.
TEST_F(QuestTest, ADailyClaimIsPaidOnceAndSavedWithItsRewardBeforeTheTokenLands) {
  const int position = Reach_A_Daily();
  ASSERT_GT(position, 0);
  auto& row = *Dailies()[position];
  row.Daily_Quest_Reward_Type = 0;  // honor
  const int reward = row.Daily_Quest_Reward_Value;
  const double before = Honor();
  ASSERT_TRUE(From_Menu("Btn_Quest"));
  ASSERT_EQ(UI_Quest::instance->List_Daily.front()->Daily_num, position) << "a claimable quest is listed first";

  ASSERT_TRUE(player.Tap("UI-Popup_Quest/Daily_Quest/Reward_Complete"));
  RunFor(0.2);
  EXPECT_EQ(Flying(Pooling_Item::instance->List_Item_Quest_Honor), 1) << "the token is still on its way";
  EXPECT_DOUBLE_EQ(Saved_Honor(), before + reward);
  EXPECT_EQ(Saved_Row("Quest_Daily", row.index).value("Daily_Quest_Complete", 0), 1);

  UI_Quest::instance->List_Daily.front()->Daily_Complete();  // a second claim of the same quest
  RunFor(1);
  EXPECT_DOUBLE_EQ(Honor(), before + reward);
  EXPECT_EQ(Flying(Pooling_Item::instance->List_Item_Quest_Honor), 0);
  EXPECT_FALSE(Part(UI_Quest::kPopup, "Daily_Quest/Reward_Complete")->activeSelf());
  EXPECT_TRUE(Part(UI_Quest::kPopup, "Daily_Quest/Quest_Complete")->activeSelf());
  EXPECT_EQ(int(Dailies()[0]->Daily_Quest_Count), 1) << "the all-dailies row counts the claim";
}

TEST_F(QuestTest, TheAllDailiesRowPaysFiftyHonorOnceWhenItsCountIsReached) {
  int claimed = 0;
  for (size_t i = 1; i < Dailies().size() && claimed < Dailies()[0]->Daily_Quest_Max_Count; ++i)
    Dailies()[i]->Daily_Quest_Complete = 1, ++claimed;
  const double before = Honor();
  ASSERT_TRUE(From_Menu("Btn_Quest"));
  ASSERT_TRUE(player.Tap("UI-Popup_Quest/Daily_Complete/Reward_Complete"));
  UI_Quest::instance->Daily_Complete->Daily_Complete();
  RunFor(1);
  EXPECT_DOUBLE_EQ(Honor(), before + 50);
  EXPECT_EQ(Saved_Row("Quest_Daily", Dailies()[0]->index).value("Daily_Quest_Complete", 0), 1);
}

TEST_F(QuestTest, AnAchievementPaysItsRewardOnceAndShowsApplesShort) {
  const int position = Reach_An_Achievement(0, 1);
  ASSERT_GE(position, 0);
  const int reward = Achievements()[position]->Achievement_Quest_Reward_Value;
  const int before = Apples();
  ASSERT_TRUE(Open_Achievements());
  ASSERT_EQ(UI_Quest::instance->List_Achievemnt.front()->Achievement_num, position);
  ASSERT_TRUE(player.Tap("UI-Popup_Quest/Achievement_Quest/Reward_Complete"));
  UI_Quest::instance->List_Achievemnt.front()->Check_Ad_Complete();
  RunFor(1);
  EXPECT_EQ(Apples(), before + reward);
  EXPECT_EQ(Saved_Row("Quest_Achievement", Achievements()[position]->index).value("Achievement_Quest_Complete", 0), 1);

  ASSERT_TRUE(Turn_To_The_Last_Page());
  for (auto* row : UI_Quest::instance->List_Achievemnt) {
    auto& data = *Achievements()[row->Achievement_num];
    if (data.Achievement_Quest_Type != 1 || data.Achievement_Quest_Complete == 1) continue;
    data.Achievement_Quest_Max_Count = 10000000;
    data.Achievement_Quest_Count = 1500000;
    row->Init_Data();
    EXPECT_EQ(row->Achievement_Progress_Text->label->text, "2M / 10M");
    data.Achievement_Quest_Max_Count = 1000, data.Achievement_Quest_Count = 999;
    row->Init_Data();
    EXPECT_EQ(row->Achievement_Progress_Text->label->text, "999 / 1K");
    break;
  }
}

// The achievement page's order is fixed when the page is first chosen, from the
// quests as they stand then, and a page's rows are made when it is first shown:
// each quest gets one row, on its page, however often tabs and pages are switched.
TEST_F(QuestTest, TheAchievementPagesListEveryQuestOnceFromWhenTheyAreFirstChosen) {
  ASSERT_TRUE(From_Menu("Btn_Quest"));
  const int position = Reach_An_Achievement(0, 1);  // reached while the daily page shows
  ASSERT_GE(position, 0);
  for (const char* tab : {"Btn_Achievement", "Btn_Daily", "Btn_Achievement"})
    ASSERT_TRUE(player.Tap(std::string("UI-Popup_Quest/") + tab));
  auto* quest = UI_Quest::instance;
  const int per = quest->Rows_Per_Page_Achievement;
  const int pages = quest->Page_Count();
  ASSERT_EQ(pages, (int(Achievements().size()) + per - 1) / per);
  ASSERT_GT(pages, 2) << "the case needs pages to turn";
  ASSERT_TRUE(player.Tap("UI-Popup_Quest/Btn_Page_Next"));
  ASSERT_TRUE(player.Tap("UI-Popup_Quest/Btn_Page_Prev"));
  ASSERT_TRUE(Turn_To_The_Last_Page());
  const auto& rows = quest->List_Achievemnt;
  ASSERT_EQ(rows.size(), Achievements().size());
  std::set<int> listed;
  for (auto* row : rows) listed.insert(row->Achievement_num);
  EXPECT_EQ(listed.size(), rows.size()) << "a quest listed twice";
  EXPECT_EQ(rows.front()->Achievement_num, position) << "the quest reached after opening is listed first";
  EXPECT_EQ(quest->panel_Achievemnt->children().size(), rows.size()) << "rows made again";
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i]->gameObject()->activeSelf(), int(i) / per == pages - 1) << "row " << i;
}

// The doubling offer: a completed video pays twice, even when the quest popup
// has closed meanwhile; taking the single reward pays it once, and a video
// finishing after that pays nothing more.
TEST_F(QuestTest, TheDoublingOfferPaysTwiceAfterAVideoAndOnceWithoutIt) {
  struct Case {
    const char* button;
    bool closeQuestsFirst;
    int multiplier;
  };
  for (Case c : {Case{"Btn_Show_Ad", true, 2}, Case{"Btn_Cancle", false, 1}}) {
    SCOPED_TRACE(c.button);
    const int position = Reach_An_Achievement(1, 0);
    ASSERT_GE(position, 0);
    const int reward = Achievements()[position]->Achievement_Quest_Reward_Value;
    const double before = Honor();
    ASSERT_TRUE(Open_Achievements());
    ASSERT_TRUE(player.Tap("UI-Popup_Quest/Achievement_Quest/Reward_Complete"));
    RunFor(0.1);
    ASSERT_TRUE(Visible(UI_Popup_AchievementBonus::kPopup));
    EXPECT_DOUBLE_EQ(Honor(), before) << "nothing is paid while the offer is open";
    ASSERT_TRUE(player.Tap(std::string(UI_Popup_AchievementBonus::kPopup) + "/" + c.button));
    if (c.closeQuestsFirst) rt.popups().Hide(UI_Quest::kPopup);
    RunFor(0.1);
    ADManager::instance->Paid(PlacementReward{}, true);
    RunFor(1);
    EXPECT_DOUBLE_EQ(Honor(), before + c.multiplier * reward);
    EXPECT_FALSE(Visible(UI_Popup_AchievementBonus::kPopup));
    EXPECT_EQ(int(Achievements()[position]->Achievement_Quest_Complete), 1);
    rt.popups().Hide(UI_Quest::kPopup);
    RunFor(0.5);
  }
}

// With every honor token in the air the reward is still booked, and the row
// and popup carry on.
TEST_F(QuestTest, WithEveryTokenOfItsKindInTheAirAClaimIsStillPaid) {
  for (auto* token : Pooling_Item::instance->List_Item_Quest_Honor) token->SetActive(true);
  const int position = Reach_A_Daily();
  ASSERT_GT(position, 0);
  Dailies()[position]->Daily_Quest_Reward_Type = 0;
  const int reward = Dailies()[position]->Daily_Quest_Reward_Value;
  const double before = Honor();
  ASSERT_TRUE(From_Menu("Btn_Quest"));
  ASSERT_TRUE(player.Tap("UI-Popup_Quest/Daily_Quest/Reward_Complete"));
  RunFor(0.5);
  EXPECT_DOUBLE_EQ(Honor(), before + reward);
  EXPECT_DOUBLE_EQ(Saved_Honor(), before + reward);
  EXPECT_TRUE(Part(UI_Quest::kPopup, "Daily_Quest/Quest_Complete")->activeSelf());
  ASSERT_TRUE(player.Tap("UI-Popup_Quest/Btn_Achievement"));
  RunFor(0.1);
  EXPECT_TRUE(UI_Quest::instance->Quest_Achievement->activeSelf());
}

}  // namespace
