// The skill board opens the skill list; skills unlock by honor, are learned
// for apples (or by a video bound to the skill it was offered for) and level
// up once massages have filled their gauge.
#include <gtest/gtest.h>

#include <string>

#include <cmath>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "platform/popup.h"
#include "progression/ReturningShop.h"
#include "progression/UI_Popup_Massage_Skill.h"
#include "progression/UI_Popup_Massage_Skill_Info.h"
#include "progression/UI_Popup_Massage_Skill_Open.h"
#include "screens/UI_Salestand_Wig_Craft.h"
#include "services/ADManager.h"
#include "tables/CalcurationMassageSkill.h"
#include "tables/Json_Skill_Massage.h"

namespace {

using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;
constexpr int kSkill1005 = 5;  // 6,000 apples
constexpr int kSkill1006 = 6;  // 8,500 apples

class MassageSkillTest : public ReturningShop {
 protected:
  // k is a position in the list, and the popup's cells are reached with the same number. The
  // experience formula takes the row's own index field instead.
  Data_Skill_Massage& Skill(int k) { return *Json_Skill_Massage::instance->List_Skill_Massage[size_t(k)]; }
  int Apples() { return ResourcesManager::instance->Value_Apple; }
  // Update_Apple takes a sign and an amount, so the target is turned into a difference: with 100
  // apples held, a target of 40 sends "-" and 60. An equal target sends nothing.
  void Set_Apples(int n) {
    auto* r = ResourcesManager::instance;
    if (n > Apples())
      r->Update_Apple("+", n - Apples(), 0);
    else if (n < Apples())
      r->Update_Apple("-", Apples() - n, 0);
  }
  // Unlocked but not learned, the state in which the detail offers the skill for apples. Price,
  // level and experience stay as they were.
  void Unlearned(int k) {
    Skill(k).Skill_massage_open = 1;
    Skill(k).Skill_massage_get = 0;
  }
  UI_Popup_Massage_Skill* Open_List() {
    if (!player.Tap("Skill_Board")) return nullptr;
    RunFor(0.1);
    // Visibility is checked as well as the instance, so a board tap that opened nothing gives
    // null.
    return rt.popups().IsVisible(UI_Popup_Massage_Skill::kPopup) ? UI_Popup_Massage_Skill::instance : nullptr;
  }
  UI_Popup_Massage_Skill_Info* Open_Info(int k) {
    UI_Popup_Massage_Skill* list = Open_List();
    if (!list) return nullptr;
    // Calls the cell's handler directly, so tests using this helper do not depend on where the
    // cell lies or whether it can be tapped.
    list->List_Massage_Skills[size_t(k)]->Open_Skill_Info();
    RunFor(0.1);
    return UI_Popup_Massage_Skill_Info::instance;
  }
  static constexpr const char* kLearn = "UI-Popup_Massage_Skill_Info/Btn_Learn";
  static constexpr const char* kUpgrade = "UI-Popup_Massage_Skill_Info/Btn_Upgrade";
};

TEST_F(MassageSkillTest, TheBoardOpensTheListAndItsNoticeStaysUntilThen) {
  Skill(kSkill1005).Skill_massage_notice = 0;
  // Adding the whole threshold to what the player already holds reaches it from any starting honor
  // of zero or more.
  ResourcesManager::instance->Update_Honor("+", int(Skill(kSkill1005).Skill_massage_honor), 0);
  auto* board = UI_Popup_Massage_Skill_Open::instance;
  ASSERT_TRUE(board);
  EXPECT_TRUE(board->skill_notice->activeSelf()) << "honor reached an unannounced skill";
  rt.popups().Show("UI-Popup_Menu");
  RunFor(0.1);
  // The tap's result is left unchecked on purpose: what counts is that the list stays closed and
  // the notice stays up.
  player.Tap("Skill_Board");
  RunFor(0.1);
  EXPECT_FALSE(rt.popups().IsVisible(UI_Popup_Massage_Skill::kPopup)) << "another popup is open";
  EXPECT_TRUE(board->skill_notice->activeSelf());
  // The menu has to go first, or it would block the board again.
  Close_All();
  ASSERT_TRUE(Open_List());
  EXPECT_FALSE(board->skill_notice->activeSelf());
}

TEST_F(MassageSkillTest, HonorAtTheThresholdUnlocksASkillWithItsNewBadgeOnce) {
  const double honor = ResourcesManager::instance->Value_Honor;
  for (int k : {kSkill1005, kSkill1006}) {
    Skill(k).Skill_massage_open = 0;
    Skill(k).Skill_massage_notice = 0;
  }
  // The two thresholds sit on either side of the honor held. With 120 held, the skill at 120 opens
  // and the one at 121 stays locked, so reaching the threshold exactly is enough. The cast drops
  // any fraction, which keeps the first at or below the honor and the second above it.
  Skill(kSkill1005).Skill_massage_honor = int(honor);
  Skill(kSkill1006).Skill_massage_honor = int(honor) + 1;
  UI_Popup_Massage_Skill* list = Open_List();
  ASSERT_TRUE(list);
  UI_Massage_Skill* open = list->List_Massage_Skills[kSkill1005];
  UI_Massage_Skill* locked = list->List_Massage_Skills[kSkill1006];
  EXPECT_EQ(int(Skill(kSkill1005).Skill_massage_open), 1);
  EXPECT_TRUE(open->Skill_Notice->activeSelf());
  EXPECT_FALSE(open->Skill_Lock->activeSelf());
  EXPECT_EQ(int(Skill(kSkill1006).Skill_massage_open), 0);
  EXPECT_TRUE(locked->Skill_Lock->activeSelf());
  EXPECT_FALSE(locked->gameObject()->button->interactable);
  Close_All();
  list = Open_List();
  ASSERT_TRUE(list);
  EXPECT_FALSE(list->List_Massage_Skills[kSkill1005]->Skill_Notice->activeSelf()) << "new only once";
}

TEST_F(MassageSkillTest, ATapOnALockedSkillSaysTheHonorItNeedsAndOpensNothing) {
  const double honor = ResourcesManager::instance->Value_Honor;
  Skill(kSkill1006).Skill_massage_open = 0;
  // The 40 is there to be recognised in the message: with 120 honor held, the banner must name the
  // threshold, 160, and not the 40 still lacking.
  Skill(kSkill1006).Skill_massage_honor = int(honor) + 40;
  Unlearned(kSkill1005);
  ASSERT_TRUE(Open_List());
  plat::GameObject* banner = GameManager::instance->Canvas_SystemMessage;
  RunFor(3.0);  // whatever the opening said has gone
  ASSERT_FALSE(banner->activeSelf());
  // A locked cell's button is not interactable, as the test above checks, yet this tap must still
  // land, because the banner is the answer to it.
  ASSERT_TRUE(player.Tap("UI-Popup_Massage_Skill/Skill_6"));
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_EQ(GameManager::instance->SystemMessage->Find("Text_Message")->label->text,
            "You need " + std::to_string(int(honor) + 40) + " honor!");
  EXPECT_FALSE(rt.popups().IsVisible(UI_Popup_Massage_Skill_Info::kPopup));

  // An unlocked cell opens its detail and says nothing of honor.
  RunFor(3.0);
  ASSERT_FALSE(banner->activeSelf());
  ASSERT_TRUE(player.Tap("UI-Popup_Massage_Skill/Skill_5"));
  EXPECT_TRUE(rt.popups().IsVisible(UI_Popup_Massage_Skill_Info::kPopup));
  EXPECT_FALSE(banner->activeSelf());
}

// Massage times read as times, in the form the craft popup uses, never as a rate.
TEST_F(MassageSkillTest, TheDetailShowsMassageTimesAsDurations) {
  Unlearned(kSkill1005);
  auto* info = Open_Info(kSkill1005);
  ASSERT_TRUE(info);
  const std::string learning = info->Learning_Field_02_Value_Text->label->text;
  // The value is rounded before formatting, so the label has to match the craft popup's text for
  // the whole number.
  EXPECT_EQ(learning, UI_Salestand_Wig_Craft::Time_Text(std::round(info->Learning_Field_02_Value)));
  EXPECT_EQ(learning.find('/'), std::string::npos) << learning;
  Close_All();
  // The learned detail fills other fields than the learning one, so the popup is closed and opened
  // again after the flag changes.
  Skill(kSkill1005).Skill_massage_get = 1;
  info = Open_Info(kSkill1005);
  ASSERT_TRUE(info);
  for (plat::GameObject* line : {info->Learned_Field_03_Value_Text, info->Learned_Field_04_Value_Text}) {
    const std::string& text = line->label->text;
    EXPECT_EQ(text.find('/'), std::string::npos) << text;
    // The emptiness check must come first, since back() on an empty string is undefined.
    EXPECT_TRUE(!text.empty() && (text.back() == 's' || text.back() == 'm' || text.back() == 'h')) << text;
  }
}

TEST_F(MassageSkillTest, LearningTakesThePriceOnceAndRefusesWhatItCannotDo) {
  const int price = Skill(kSkill1005).Skill_massage_buy;
  struct Case {
    int apples;
    bool learned;
    int left;
  };
  // One apple short is refused and costs nothing, the exact price leaves 0, and 50 over leaves 50.
  // At a price of 6,000 that means 5,999, 6,000 and 6,050 apples.
  for (Case c : {Case{price - 1, false, price - 1}, Case{price, true, 0}, Case{price + 50, true, 50}}) {
    Unlearned(kSkill1005);
    Set_Apples(c.apples);
    ASSERT_TRUE(Open_Info(kSkill1005)) << c.apples;
    ASSERT_TRUE(player.Tap(kLearn));
    player.Tap(kLearn);  // a second tap in the same moment
    RunFor(0.5);
    EXPECT_EQ(int(Skill(kSkill1005).Skill_massage_get), c.learned ? 1 : 0) << c.apples;
    EXPECT_EQ(Apples(), c.left) << c.apples;
    // The detail closes itself after a purchase and stays open after a refusal.
    EXPECT_EQ(rt.popups().IsVisible(UI_Popup_Massage_Skill_Info::kPopup), !c.learned) << c.apples;
    Close_All();
  }
  // Learned already: the detail's learn call takes nothing.
  Set_Apples(price);
  // Apples for a second purchase are in hand here, so an unchanged count shows that the learned
  // state refused it and not a lack of apples.
  auto* info = Open_Info(kSkill1005);
  ASSERT_TRUE(info);
  info->Buy_Skill();
  EXPECT_EQ(Apples(), price);
}

TEST_F(MassageSkillTest, AFullGaugeLevelsUpOnceAndTheSurplusIsNotKept) {
  const int k = kSkill1005;
  const int skill = Skill(k).index;
  struct Case {
    int over;  // experience past the need
    int lv_after;
  };
  // Level 3 is tried one short of its need, exactly at it and 7 past it. One short keeps both
  // level and experience; the other two reach level 4 with experience 0, so the 7 is dropped.
  for (Case c : {Case{-1, 3}, Case{0, 4}, Case{7, 4}}) {
    Skill(k).Skill_massage_open = 1;
    Skill(k).Skill_massage_get = 1;
    Skill(k).Skill_massage_lv = 3;
    const int need = CalcurationMassageSkill::CalcurationMassageSkill_MaxExp(skill, 3);
    Skill(k).Skill_massage_exp = need + c.over;
    auto* info = Open_Info(k);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Upgrade_Btn->activeSelf(), c.over >= 0) << c.over;
    EXPECT_EQ(info->NonUpgrade_Btn->activeSelf(), c.over < 0) << c.over;
    // Called directly because the upgrade button is hidden when the gauge is one short, and the
    // call itself must refuse then. On a full gauge the first call empties it, so the second finds
    // nothing to spend.
    info->Upgrade_Skill();
    info->Upgrade_Skill();  // a double tap levels up once
    EXPECT_EQ(int(Skill(k).Skill_massage_lv), c.lv_after) << c.over;
    EXPECT_EQ(int(Skill(k).Skill_massage_exp), c.over >= 0 ? 0 : need + c.over) << c.over;
    Close_All();
  }
}

// The video is for the skill it was offered on: it learns that skill, takes no
// more than its price, and nothing once the skill is learned some other way.
TEST_F(MassageSkillTest, TheSkillVideoLearnsTheSkillItWasOfferedForForItsPriceOnly) {
  struct Case {
    const char* name;
    bool show_other, close_popup, learn_first;
  };
  const int price = Skill(kSkill1005).Skill_massage_buy;
  for (Case c : {Case{"another skill shown", true, false, false}, Case{"the popup closed", false, true, false},
                 Case{"learned meanwhile", false, false, true}}) {
    Unlearned(kSkill1005);
    Unlearned(kSkill1006);
    Set_Apples(price - 4000);  // short by an amount the video is offered for
    auto* info = Open_Info(kSkill1005);
    ASSERT_TRUE(info) << c.name;
    // The video offer appears after a delay, so the run goes just past it.
    RunFor(UI_Popup_Massage_Skill_Info::kAdDelaySeconds + 0.1);
    ASSERT_TRUE(info->AD_Object->activeSelf()) << c.name;
    ASSERT_TRUE(player.Tap("UI-Popup_Massage_Skill_Info/Btn_Ad")) << c.name;
    // While the video plays the player's apples grow past the price.
    Set_Apples(price + 3000);
    // Turns the same popup to another skill, so a reward that followed what is on show would teach
    // skill 1006.
    if (c.show_other) info->Open_Skill_Info(kSkill1006);
    if (c.close_popup) Close_All();
    if (c.learn_first) {
      // The 3,000 apples over the price let this purchase succeed, so the video's reward arrives
      // for a skill already learned.
      info->Open_Skill_Info(kSkill1005);
      info->Buy_Skill();
    }
    // Counted after the detours, so a price paid in the learn-first case is not blamed on the
    // video.
    const int before = Apples();
    ADManager::instance->Paid(PlacementReward{}, true);
    RunFor(0.5);
    EXPECT_EQ(int(Skill(kSkill1005).Skill_massage_get), 1) << c.name;
    EXPECT_EQ(int(Skill(kSkill1006).Skill_massage_get), 0) << c.name;
    // With more than the price in hand the reward takes the full price and no more: 9,000 apples
    // become 3,000. In the learn-first case it takes nothing.
    EXPECT_EQ(Apples(), c.learn_first ? before : before - price) << c.name;
    Close_All();
  }
}

}  // namespace
