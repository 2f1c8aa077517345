// The guest's road end to end on a booted game: arrival, seat, service,
// payment, the waiting line, cancels and trash refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameManager.h"
#include "core/Pooling_Item.h"
#include "core/UI_SystemMessage.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/Pooling_Guest.h"
#include "guests/WaitingManager.h"
#include "platform/popup.h"
#include "progression/UI_Popup_Massage_Skill_Open.h"
#include "platform/log.h"
#include "playerdata/Json_Daily_Quest.h"
#include "playerdata/Json_UserData.h"
#include "shop/Data_MassageTable.h"
#include "shop/MassageManager.h"
#include "support/GameFixture.h"
#include "tables/CalcurationMassageSkill.h"
#include "tables/Json_Skill_Massage.h"
#include "tables/Json_Staff_Massage.h"

namespace {

// The Daily_Quest_Type of the row that goes up when a guest is spawned.
constexpr int kArrivalsQuest = 4;

// Boots a whole game for each test and sets up staff, skills and tables by writing to the live
// data. Every test begins with one guest already in the waiting line, so the first table bought
// goes to that guest and not to one spawned later.
class GuestRoadTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    RunFor(5);  // the start-up guest walks in and, with no table bought, joins the line
  }

  static Data_MassageTable& Table(int n) {
    return *MassageManager::instance->List_Massage[n]->GetComponent<Data_MassageTable>();
  }
  static void Buy_Table(int n) { MassageManager::instance->MassageTable_Buy(n); }
  // Makes the staff member in this slot hired, idle and rested. The reference is to the live
  // record, so a test can read from it later what the massage changed.
  static Data_Staff_Massage& Hire_Staff(int slot) {
    auto& staff = *Json_Staff_Massage::instance->List_Massage_Staff[slot];
    staff.Staff_Massage_get = 1;
    staff.Staff_Massage_work = 0;
    staff.Staff_Massage_tired = 0;
    staff.Staff_Massage_hp = 10;
    staff.Staff_Massage_tip = 7;
    return staff;
  }
  // Marks the first skill as learned. Without it a tap on a seated guest cancels the visit instead
  // of starting the service.
  static Data_Skill_Massage& Learn_First_Skill() {
    auto& skill = *Json_Skill_Massage::instance->List_Skill_Massage[0];
    skill.Skill_massage_get = 1;
    return skill;
  }
  // The guests are pooled, so being active is what tells one in the shop from one that is free to
  // be invited.
  static std::vector<Guest_BehaviourTree*> Guests_In_Shop() {
    std::vector<Guest_BehaviourTree*> in;
    for (auto* g : Pooling_Guest::instance->List_Guest)
      if (g->activeSelf()) in.push_back(g->GetComponent<Guest_BehaviourTree>());
    return in;
  }
  // Null when the table has no guest. A guest found here may still be on its way, because the
  // table names it as soon as it is assigned.
  static Guest_BehaviourTree* Guest_At(int table) {
    plat::GameObject* g = Table(table).Guest;
    return g ? g->GetComponent<Guest_BehaviourTree>() : nullptr;
  }
  bool Wait_Seated(int table, double seconds = 30) {
    // Having a guest isn't enough: only the state Massage_Prepared shows that it has settled and
    // can be tapped. The guest is looked up again each time, since the table may get one during
    // the wait.
    return RunUntil([table] { return Guest_At(table) && Guest_At(table)->GS == Guest_State::Massage_Prepared; },
                    seconds);
  }
  static int Apples() { return Json_UserData::instance->UserData->UserData_Apple; }
  // The text on the system-message banner.
  static std::string Banner() {
    auto* banner = GameManager::instance->SystemMessage->GetComponent<UI_SystemMessage>();
    // Gives an empty string if any link down to the label is missing, so a check on the text fails
    // plainly instead of crashing.
    return banner && banner->message && banner->message->label ? banner->message->label->text : std::string();
  }
};

TEST_F(GuestRoadTest, AGuestInvitedAtSixtySecondsTakesTheFirstFreeEnabledTable) {
  // The start-up guest found no table and waits; buying table 1 lets it go there.
  ASSERT_EQ(WaitingManager::instance->List_Waiting.size(), 1u);
  Buy_Table(1);
  EXPECT_TRUE(WaitingManager::instance->List_Waiting.empty());
  ASSERT_TRUE(Wait_Seated(1));
  // Table 3 is bought before table 2 so that the two possible rules give different answers: with
  // table 1 taken, the lowest number means 2 and the order of purchase would mean 3.
  Buy_Table(3);
  Buy_Table(2);

  // One whole interval brings one invited guest, which makes two with the guest at table 1.
  RunFor(GameManager::kInviteSeconds);
  ASSERT_EQ(Guests_In_Shop().size(), 2u);
  ASSERT_TRUE(Wait_Seated(2)) << "the lowest-numbered free table, not the one bought first";
  EXPECT_EQ(Guest_At(3), nullptr);
  EXPECT_EQ(Guest_At(0), nullptr) << "a table not bought is never taken";
}

TEST_F(GuestRoadTest, ATapStartsTheServiceAndAtItsEndTheGuestPaysAndLeaves) {
  // Both are needed before the tap: somebody free to do the massage and a learned skill to do it
  // with.
  auto& staff = Hire_Staff(0);
  auto& skill = Learn_First_Skill();
  Buy_Table(0);
  ASSERT_TRUE(Wait_Seated(0));
  Guest_BehaviourTree* guest = Guest_At(0);

  rt.Tap(guest->gameObject());
  EXPECT_EQ(guest->GS, Guest_State::Massage);
  EXPECT_EQ(staff.Staff_Massage_work, 1);
  EXPECT_TRUE(Table(0).isWorking);
  // The first guest of its kind shows its dictionary card; the player closes it.
  ASSERT_TRUE(rt.popups().IsVisible("UI-Popup_Dictionary_Info_Guest"));
  ASSERT_TRUE(player.Tap("UI-Popup_Dictionary_Info_Guest/Button_Close"));

  // The drop is the sign that the guest has paid, and waiting for its log line avoids relying on
  // how long the massage takes.
  ASSERT_TRUE(RunUntil([&] { return Logged("Guest dropped Apple"); }, 120));
  RunFor(1);
  EXPECT_EQ(staff.Staff_Massage_work, 0);
  EXPECT_EQ(staff.Staff_Massage_tired, 1);
  EXPECT_EQ(skill.Skill_massage_exp, 1);
  EXPECT_TRUE(Table(0).isEmpty);
  EXPECT_TRUE(Logged("Guest dropped Churu 1 (Massage)"));

  // Read after the payment but before the pickup, so the rise checked below comes from tapping the
  // apple.
  const int before = Apples();
  auto* pool = Pooling_Item::instance;
  auto apple = std::find_if(pool->List_Item_Apple.begin(), pool->List_Item_Apple.end(),
                            [](plat::GameObject* a) { return a->activeSelf(); });
  ASSERT_NE(apple, pool->List_Item_Apple.end());
  RunFor(1);  // the drop lands before it can be picked up
  rt.Tap(*apple);
  RunFor(2);
  EXPECT_GT(Apples(), before);
  EXPECT_TRUE(RunUntil([&] { return !guest->gameObject()->activeSelf(); }, 120)) << "the guest walks out";
}

// The board's upgrade mark follows the skills as they change: up in the very
// step a massage fills a gauge, down once the player levels the skill up.
TEST_F(GuestRoadTest, TheMassageThatFillsASkillGaugeRaisesTheBoardsUpgradeMarkAtOnce) {
  Hire_Staff(0);
  auto& skill = Learn_First_Skill();
  // Asks the game's own formula for the size of the gauge, so the test holds for whatever number
  // the table gives.
  const int need = Calcuration_Data_Massage_Skill::CalcurationMassageSkill::CalcurationMassageSkill_MaxExp(
      skill.index, skill.Skill_massage_lv);
  // A massage adds 1 to the skill, so the single one below takes the gauge from need - 1 to
  // exactly need.
  skill.Skill_massage_exp = need - 1;
  Json_Skill_Massage::instance->Save_Json_Skill_Massage();
  RunFor(0.1);
  const plat::GameObject* mark = UI_Popup_Massage_Skill_Open::instance->skill_upgrade;
  ASSERT_FALSE(mark->activeSelf()) << "one massage short of the gauge";

  Buy_Table(0);
  ASSERT_TRUE(Wait_Seated(0));
  rt.Tap(Guest_At(0)->gameObject());
  ASSERT_TRUE(player.Tap("UI-Popup_Dictionary_Info_Guest/Button_Close"));
  // Stops at whichever comes first, the full gauge or the mark. Both are then checked in that same
  // step, so a mark that came even one step late would fail.
  ASSERT_TRUE(RunUntil([&] { return int(skill.Skill_massage_exp) == need || mark->activeSelf(); }, 120));
  EXPECT_EQ(int(skill.Skill_massage_exp), need);
  EXPECT_TRUE(mark->activeSelf()) << "the mark shows in the step the gauge filled";

  RunFor(5);
  // The upgrade is made the way a player would make it, from the board to the skill and then its
  // button, with a short run after each tap before the next popup is used.
  ASSERT_TRUE(player.Tap("Skill_Board"));
  RunFor(0.1);
  ASSERT_TRUE(player.Tap("UI-Popup_Massage_Skill/Skill_0"));
  RunFor(0.1);
  ASSERT_TRUE(player.Tap("UI-Popup_Massage_Skill_Info/Btn_Upgrade"));
  EXPECT_EQ(int(skill.Skill_massage_lv), 2);
  RunFor(0.1);
  EXPECT_FALSE(mark->activeSelf()) << "levelled up: nothing left to upgrade";
}

TEST_F(GuestRoadTest, TheLineFillsWhileEveryTableIsTakenAndEmptiesInArrivalOrder) {
  Hire_Staff(0);
  Learn_First_Skill();
  Buy_Table(0);
  ASSERT_TRUE(Wait_Seated(0));
  // Two intervals bring two more guests, and with the only table taken both have to wait.
  RunFor(GameManager::kInviteSeconds * 2);
  // A reference to the live list, so the wait below sees it shrink.
  auto& line = WaitingManager::instance->List_Waiting;
  ASSERT_EQ(line.size(), 2u);
  plat::GameObject* first = line[0];
  plat::GameObject* second = line[1];
  for (auto* g : line) EXPECT_EQ(g->GetComponent<Guest_BehaviourTree>()->GS, Guest_State::Waiting);

  rt.Tap(Guest_At(0)->gameObject());
  // The line goes from first, second to second alone when the massage ends and the table is free
  // again.
  ASSERT_TRUE(RunUntil([&] { return line.size() == 1; }, 120));
  EXPECT_EQ(line[0], second);
  EXPECT_EQ(Table(0).Guest, first) << "the head took the freed table";
  // The place in the list changes at once but the guest has to walk, so its position is checked
  // only after the walk has had time to end.
  RunFor(3);
  EXPECT_NEAR(second->WorldPosition().y, WaitingManager::kMoveUpBaseY, 0.01) << "the rest moved up";
}

TEST_F(GuestRoadTest, APromotedGuestsMarkerHiddenOnTheTableFollowsTheBodyAgainOnTheWayOut) {
  Hire_Staff(0);
  Learn_First_Skill();
  Buy_Table(0);  // the start-up guest takes it
  // The argument 2 comes back as the guest's promote_type. Table 0 is taken, so this guest waits
  // in the line until table 1 is bought and is sure to be the one seated there.
  GameManager::instance->Spawn_Guest(2);
  RunFor(5);
  Buy_Table(1);
  ASSERT_TRUE(Wait_Seated(1));
  Guest_BehaviourTree* guest = Guest_At(1);
  ASSERT_EQ(guest->promote_type, 2);
  ASSERT_FALSE(guest->promote_Marker->activeSelf()) << "hidden while the guest lies on the table";
  RunFor(1);

  rt.Tap(guest->gameObject());
  ASSERT_EQ(guest->GS, Guest_State::Massage);
  // The card comes up only for the first guest of a kind, so it is closed if it is there and not
  // required.
  if (rt.popups().IsVisible("UI-Popup_Dictionary_Info_Guest")) {
    ASSERT_TRUE(player.Tap("UI-Popup_Dictionary_Info_Guest/Button_Close"));
  }
  ASSERT_TRUE(RunUntil([&] { return guest->promote_Marker->activeSelf(); }, 120)) << "shown again once paid";
  // Along the way out, in every step, the marker sits on the body's layer just under it.
  for (int step = 0; step < 120 && guest->gameObject()->activeSelf(); ++step) {
    rt.Step();
    ASSERT_EQ(guest->promote_Marker->sortingLayer, guest->guest_sprite->sortingLayer) << "step " << step;
    ASSERT_EQ(guest->promote_Marker->sortingOrder, guest->guest_sprite->sortingOrder - 1) << "step " << step;
  }
}

TEST_F(GuestRoadTest, AnUnlearnedWishCancelsAndTheGuestLeavesAngry) {
  // Staff and table are ready, so the unlearned skill is the only thing that can stop the service.
  Hire_Staff(0);
  Buy_Table(0);
  ASSERT_TRUE(Wait_Seated(0));
  Guest_BehaviourTree* guest = Guest_At(0);

  rt.Tap(guest->gameObject());
  // rfind with position 0 matches only at the very start, so a result of 0 means that the banner
  // begins with this text. The skill named after the quote is left open.
  EXPECT_EQ(Banner().rfind("You haven't learned '", 0), 0u) << Banner();
  EXPECT_EQ(guest->GS, Guest_State::None);
  EXPECT_TRUE(Table(0).isEmpty);
  RunFor(1);
  EXPECT_TRUE(guest->Angry->activeSelf());
  // This shorter text is the start of both the apple and the churu line, so it rules out either
  // payment.
  EXPECT_FALSE(Logged("Guest dropped"));
  EXPECT_TRUE(RunUntil([&] { return !guest->gameObject()->activeSelf(); }, 120));
}

TEST_F(GuestRoadTest, MoreThanFourPiecesOfTrashMakeArrivingGuestsRefuseTheirSeat) {
  struct Case {
    int trash;
    int table;
    bool refused;
  };
  // The two cases sit on either side of the limit: 4 pieces are still accepted, 5 are not. Each
  // buys its own table, since the guest of the first case stays at table 1.
  for (Case c : {Case{4, 1, false}, Case{5, 2, true}}) {
    SCOPED_TRACE(c.trash);
    Json_UserData::instance->UserData->UserData_Trash_Count = c.trash;
    // The banner keeps its last text, so without this an older message could be taken for the
    // answer of this case.
    GameManager::instance->SystemMessage->GetComponent<UI_SystemMessage>()->message->label->text.clear();
    // The line is served in order of arrival, so the guest seated below is the one who has waited
    // longest: the start-up guest in the first case, and the guest spawned there in the second.
    GameManager::instance->Spawn_Guest(0);
    RunFor(5);
    Buy_Table(c.table);
    Guest_BehaviourTree* guest = Guest_At(c.table);
    ASSERT_NE(guest, nullptr);
    // Waits for either outcome, so that a wrong one is reported by the checks below and not as a
    // timeout.
    ASSERT_TRUE(
        RunUntil([&] { return guest->GS == Guest_State::None || guest->GS == Guest_State::Massage_Prepared; }, 30));
    RunFor(0.6);
    EXPECT_EQ(Banner().rfind("The guest left because of all the trash", 0) == 0, c.refused) << Banner();
    EXPECT_EQ(guest->GS, c.refused ? Guest_State::None : Guest_State::Massage_Prepared);
    EXPECT_EQ(guest->Angry->activeSelf(), c.refused);
  }
}

TEST_F(GuestRoadTest, TheArrivalsQuestCountsOnlyGuestsWhoCame) {
  auto& rows = Json_Daily_Quest::instance->List_Daily_Quest;
  // Looked up by type, so the test doesn't depend on the order of the rows.
  auto row = std::find_if(rows.begin(), rows.end(), [](auto& r) { return r->Daily_Quest_Type == kArrivalsQuest; });
  ASSERT_NE(row, rows.end());
  (*row)->Daily_Quest_Accept = 1;
  (*row)->Daily_Quest_Complete = 0;
  (*row)->Daily_Quest_Count = 0;
  (*row)->Daily_Quest_Max_Count = 100;

  GameManager::instance->Spawn_Guest(0);
  // The count must go up within the call itself, as no time is run in between.
  EXPECT_EQ((*row)->Daily_Quest_Count, 1);

  // With every pooled guest active there is none left to invite, so the second call must log that
  // and leave the count at 1.
  for (auto* g : Pooling_Guest::instance->List_Guest) g->SetActive(true);
  GameManager::instance->Spawn_Guest(0);
  EXPECT_EQ((*row)->Daily_Quest_Count, 1) << "no free guest: nobody came";
  EXPECT_TRUE(Logged("No free guest to invite"));
}

}  // namespace
