// The guide chain: the current quest, its claim and the promotion quest's count.
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "playerdata/Json_GuideQuest.h"
#include "progression/GuideQuestManager.h"
#include "tables/Json_Skill_Massage.h"

namespace {

class GuideQuestTest : public QuestFixture {
 protected:
  static List<Data_GuideQuest>& Chain() { return Json_GuideQuest::instance->List_GuideQuest; }
  static int Current() { return GuideQuestManager::instance->cur_Guide ? int(GuideQuestManager::instance->cur_Guide->index) : 0; }
};

TEST_F(GuideQuestTest, ADoneGuideQuestIsPaidOnceAndTheNextOneBecomesCurrent) {
  ASSERT_EQ(Current(), 100);
  plat::GameObject* indicator = player.Find("UI_Guide");
  ASSERT_TRUE(indicator && indicator->activeSelf());
  EXPECT_EQ(indicator->image->sprite, "Icon_Quest");
  Json_Skill_Massage::instance->List_Skill_Massage[1]->Skill_massage_get = 1;
  RunFor(0.1);
  EXPECT_EQ(indicator->image->sprite, "Icon_Gift") << "the indicator shows the quest is done";

  const auto& first = *Chain()[0];
  ASSERT_EQ(int(first.Guide_Reward_Kind), 0);
  const int reward = first.Guide_Reward_Value;
  const int before = Apples();
  ASSERT_TRUE(player.Tap("UI_Guide"));
  RunFor(0.1);
  ASSERT_TRUE(Visible(GuideQuestManager::kPopup));
  EXPECT_EQ(player.Find("UI-Popup_GuideQuest/GuideQuest_Progress")->label->text, "( 1 / 1 )");
  ASSERT_TRUE(player.Tap("UI-Popup_GuideQuest/GuideQuest_Btn"));
  RunFor(0.2);
  EXPECT_EQ(Apples(), before + reward);
  EXPECT_EQ(Saved_Row("GuideQuest", 100).value("Guide_Clear_Check", 0), 1);
  EXPECT_EQ(Current(), 101);
  EXPECT_FALSE(GuideQuestManager::Claim_Current(nullptr)) << "quest 101 is not done";
  RunFor(0.5);
  EXPECT_TRUE(Visible(GuideQuestManager::kPopup)) << "the popup moves on to the next quest";
  EXPECT_EQ(Apples(), before + reward);
}

TEST_F(GuideQuestTest, PromoteTapsCountTowardTheirQuestOnlyWhileItIsCurrentAndAreSaved) {
  auto tapPromote = [this](int taps) {
    for (int i = 0; i < taps; ++i) {
      ASSERT_TRUE(player.Tap("Btn_Promote"));
      RunFor(0.1);
    }
  };
  tapPromote(3);
  EXPECT_EQ(int(Chain()[GuideQuestManager::kPromoteRow]->Guide_Now_Value), 0);
  for (int i = 0; i < GuideQuestManager::kPromoteRow; ++i) Chain()[i]->Guide_Clear_Check = 1;
  GuideQuestManager::instance->Check_RemainGuide();
  ASSERT_EQ(Current(), GuideQuestManager::kPromoteGuide);
  tapPromote(3);
  EXPECT_EQ(int(Chain()[GuideQuestManager::kPromoteRow]->Guide_Now_Value), 3);
  RunFor(0.5);
  EXPECT_EQ(Saved_Row("GuideQuest", GuideQuestManager::kPromoteGuide).value("Guide_Now_Value", 0), 3);
}

}  // namespace
