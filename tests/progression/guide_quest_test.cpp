// The guide chain: the current quest, its claim and the promotion quest's count.
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "playerdata/Json_GuideQuest.h"
#include "playerdata/Json_TextData.h"
#include "progression/GuideQuestManager.h"
#include "progression/UI_Popup_Massage_Skill_Info.h"
#include "screens/UI_Facility.h"
#include "screens/UI_Facility_Menu_Detail.h"
#include "screens/UI_Staff_Employee.h"
#include "screens/UI_Staff_Employee_Result.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Massage.h"

namespace {

// The helpers hand out the live rows and the manager's own state, so a test that writes a row
// changes what the game reads next.
class GuideQuestTest : public QuestFixture {
 protected:
  static List<Data_GuideQuest>& Chain() { return Json_GuideQuest::instance->List_GuideQuest; }
  // Gives 0 when no quest is current, which matches none of the chain's indexes (100 to 109), so a
  // missing quest fails a comparison instead of dereferencing null.
  static int Current() {
    return GuideQuestManager::instance->cur_Guide ? int(GuideQuestManager::instance->cur_Guide->index) : 0;
  }
};

TEST_F(GuideQuestTest, ADoneGuideQuestIsPaidOnceAndTheNextOneBecomesCurrent) {
  ASSERT_EQ(Current(), 100);
  plat::GameObject* indicator = player.Find("UI_Guide");
  ASSERT_TRUE(indicator && indicator->activeSelf());
  EXPECT_EQ(indicator->image->sprite, "Icon_Quest");
  // Learning skill 1 is what quest 100 asks for. The row is written directly, so the indicator has
  // to pick the change up by itself during the next run.
  Json_Skill_Massage::instance->List_Skill_Massage[1]->Skill_massage_get = 1;
  RunFor(0.1);
  EXPECT_EQ(indicator->image->sprite, "Icon_Gift") << "the indicator shows the quest is done";

  const auto& first = *Chain()[0];
  // Kind 0 is paid in apples, the balance compared below. A table row with another kind stops the
  // test here instead of failing later on the wrong currency.
  ASSERT_EQ(int(first.Guide_Reward_Kind), 0);
  const int reward = first.Guide_Reward_Value;
  const int before = Apples();
  ASSERT_TRUE(player.Tap("UI_Guide"));
  RunFor(0.1);
  ASSERT_TRUE(Visible(GuideQuestManager::kPopup));
  EXPECT_EQ(player.Find("UI-Popup_GuideQuest/GuideQuest_Progress")->label->text, "( 1 / 1 )");
  // The same button claims a done quest and acts as Go for an unfinished one, so the progress text
  // is checked as 1 / 1 before the tap.
  ASSERT_TRUE(player.Tap("UI-Popup_GuideQuest/GuideQuest_Btn"));
  RunFor(0.2);
  EXPECT_EQ(Apples(), before + reward);
  EXPECT_EQ(Saved_Row("GuideQuest", 100).value("Guide_Clear_Check", 0), 1);
  EXPECT_EQ(Current(), 101);
  // Quest 101 is already current here, so this call must be refused. The last apple check then
  // proves that it paid nothing.
  EXPECT_FALSE(GuideQuestManager::Claim_Current(nullptr)) << "quest 101 is not done";
  RunFor(0.5);
  EXPECT_TRUE(Visible(GuideQuestManager::kPopup)) << "the popup moves on to the next quest";
  EXPECT_EQ(Apples(), before + reward);
}

TEST_F(GuideQuestTest, PromoteTapsCountTowardTheirQuestOnlyWhileItIsCurrentAndAreSaved) {
  // A failed ASSERT inside the lambda leaves only the lambda, so the test itself goes on to its
  // count checks.
  auto tapPromote = [this](int taps) {
    for (int i = 0; i < taps; ++i) {
      ASSERT_TRUE(player.Tap("Btn_Promote"));
      RunFor(0.1);
    }
  };
  // Quest 100 is current during these taps, so the promotion row must stay at 0.
  tapPromote(3);
  EXPECT_EQ(int(Chain()[GuideQuestManager::kPromoteRow]->Guide_Now_Value), 0);
  // Clears the rows before the promotion quest without claiming them, then has the manager choose
  // again. kPromoteRow is a position in the chain, while kPromoteGuide is the quest's index.
  for (int i = 0; i < GuideQuestManager::kPromoteRow; ++i) Chain()[i]->Guide_Clear_Check = 1;
  GuideQuestManager::instance->Check_RemainGuide();
  ASSERT_EQ(Current(), GuideQuestManager::kPromoteGuide);
  tapPromote(3);
  // Six taps were made in all, but only the last three count: earlier ones are not credited once
  // the quest becomes current.
  EXPECT_EQ(int(Chain()[GuideQuestManager::kPromoteRow]->Guide_Now_Value), 3);
  RunFor(0.5);
  EXPECT_EQ(Saved_Row("GuideQuest", GuideQuestManager::kPromoteGuide).value("Guide_Now_Value", 0), 3);
}

// Where each quest's Go leads, and that the player can do the quest there.
struct Landing {
  int quest;
  const char* popup;               // null: Go cannot be pressed
  // With -1 here and no category, a landing that has a popup is taken as the hiring screen, as for
  // quest 102.
  int skill = -1;                  // the skill detail shows this skill
  const char* category = nullptr;  // the facility detail shows this category's first item
  // Read only when category is set.
  int item = 0;
};
// One entry for each chain row, in the same order: the test pairs them by position and checks the
// quest index as it goes.
const Landing kLandings[] = {
    {100, UI_Popup_Massage_Skill_Info::kPopup, 1},
    {101, facility::kDetailPopups[facility::kMassage], -1, "Table_02", 10200},
    {102, UI_Staff_Employee::kPopup},
    {103, UI_Popup_Massage_Skill_Info::kPopup, 2},
    {104, nullptr},
    {105, facility::kDetailPopups[facility::kMassage], -1, "Table_03", 10300},
    {106, facility::kDetailPopups[facility::kMassage], -1, "Massage_Counter", 10700},
    {107, facility::kDetailPopups[facility::kMassage], -1, "Massage_Window", 10800},
    {108, UI_Popup_Massage_Skill_Info::kPopup, 3},
    {109, nullptr},
};

TEST_F(GuideQuestTest, EveryGoOpensTheScreenAndTheItemItsQuestNamesWhereTheQuestCanBeDone) {
  ASSERT_EQ(Chain().size(), std::size(kLandings));
  auto& skills = Json_Skill_Massage::instance->List_Skill_Massage;
  // The skills the table lands on start unlearned, so that a value of 1 after Btn_Learn can only
  // come from this run.
  for (int k : {1, 2, 3}) skills[size_t(k)]->Skill_massage_get = 0;
  for (size_t row = 0; row < Chain().size(); ++row) {
    const Landing& at = kLandings[row];
    SCOPED_TRACE("guide quest " + std::to_string(at.quest));
    // Rewrites every flag on each pass: for row 2 the flags are 1, 1, 0, 0 and so on. The current
    // quest therefore doesn't depend on whether the pass before claimed anything.
    for (size_t earlier = 0; earlier < Chain().size(); ++earlier) Chain()[earlier]->Guide_Clear_Check = earlier < row;
    GuideQuestManager::instance->Check_RemainGuide();
    ASSERT_EQ(Current(), at.quest);
    for (const std::string& shown : rt.popups().VisibleNames()) rt.popups().Hide(shown);
    ResourcesManager::instance->Update_Churu("-", Churu(), 0);  // quest 109 not done by the churu a hire left
    // Topped up on each pass so that a balance spent on an earlier quest doesn't stop Learn or
    // Buy.
    ResourcesManager::instance->Update_Apple("+", 1000000, 0);
    ResourcesManager::instance->Update_Honor("+", 100000, 0);
    RunFor(0.2);
    ASSERT_TRUE(player.Tap("UI_Guide"));
    RunFor(0.2);
    ASSERT_TRUE(Visible(GuideQuestManager::kPopup));
    plat::GameObject* go = player.Find("UI-Popup_GuideQuest/GuideQuest_Btn");
    ASSERT_NE(go, nullptr);
    // For quests 104 and 109 the disabled button is the whole expectation, and the completion
    // check at the end is skipped.
    if (!at.popup) {
      EXPECT_FALSE(go->button->interactable) << "a quest done elsewhere has no Go";
      continue;
    }
    ASSERT_TRUE(go->button->interactable);
    ASSERT_TRUE(player.Tap("UI-Popup_GuideQuest/GuideQuest_Btn"));
    RunFor(0.2);
    EXPECT_FALSE(Visible(GuideQuestManager::kPopup));
    ASSERT_TRUE(Visible(at.popup)) << "Go leads to " << at.popup;
    if (at.skill >= 0) {
      auto* info = UI_Popup_Massage_Skill_Info::instance;
      ASSERT_NE(info, nullptr);
      EXPECT_EQ(info->Id, at.skill);
      EXPECT_EQ(Part(at.popup, "Skill_Name")->label->text,
                Json_TextData::Text(skills[size_t(at.skill)]->Skill_Massage_name));
      ASSERT_TRUE(player.Tap(std::string(at.popup) + "/Btn_Learn"));
      EXPECT_EQ(int(skills[size_t(at.skill)]->Skill_massage_get), 1) << "Learn there learns the quest's skill";
    } else if (at.category) {
      auto* detail = UI_Facility_Menu_Detail_Massage::instance;
      ASSERT_NE(detail, nullptr);
      EXPECT_TRUE(Visible(UI_Facility::kPopup)) << "the menu stays under the detail";
      EXPECT_EQ(detail->Detail_Menu, at.category);
      EXPECT_EQ(detail->cur_Index, at.item);
      ASSERT_TRUE(player.Tap(std::string(at.popup) + "/Button_Buy"));
      // The category is looked up from the item's id and its first item is read, so at.item has to
      // be the first of its category.
      const facility::Category* category = facility::Category_Of(at.item);
      ASSERT_NE(category, nullptr);
      EXPECT_EQ(*facility::Items(*category)[0].get, 1) << "Buy there buys the quest's item";
    } else {
      // Taken before the hire, because the fixture may already have staff: the check is for
      // growth, not for a fixed count.
      const int hired = Json_Staff_Massage::instance->Count_Staff_Massage();
      ResourcesManager::instance->Update_Churu("+", 1000, 0);
      // Waits just past the screen's own delay before the button is tapped.
      RunFor(UI_Staff_Employee::kDelaySeconds + 0.1);
      ASSERT_TRUE(player.Tap(std::string(at.popup) + "/Btn_Employee_Massage"));
      RunFor(0.2);
      ASSERT_TRUE(Visible(UI_Staff_Employee_Result::kPopup)) << "a massage candidate is rolled";
      ASSERT_TRUE(player.Tap(std::string(UI_Staff_Employee_Result::kPopup) + "/Btn_Pick"));
      RunFor(1.0);
      EXPECT_GT(Json_Staff_Massage::instance->Count_Staff_Massage(), hired) << "a hire there hires massage staff";
    }
    RunFor(0.2);
    // A hire's count is the shop's whole staff, whatever the fixture's shop started with.
    if (at.skill >= 0 || at.category) {
      // Looks at progress, not at the claim: the row's Guide_Clear_Check is still 0 here.
      EXPECT_TRUE(GuideQuestManager::Progress_Of(*Chain()[row]).done) << "what Go led to finished the quest";
    }
  }
}

}  // namespace
