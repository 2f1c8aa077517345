/*
 * Checks a massage table from the guest's wish to the freed table: which skill is drawn, how long
 * it lasts, what a speed-up saves and which tables are open at start. The fixture lays a hand-made
 * guest on table 0 with LieDown(), which draws the wish, and Working_Massage() then starts the
 * timer with a staff member made for the test. Two numbers name a skill: wishes hold its index,
 * such as 1000, while Behaviour_Skill_Id holds its position in the list.
 */
#include "shop/Data_MassageTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "guests/Guest_BehaviourTree.h"
#include "guests/WaitingManager.h"
#include "platform/random.h"
#include "playerdata/Json_Guest.h"
#include "shop/MassageManager.h"
#include "support/GameFixture.h"
#include "tables/Json_MassageObject.h"
#include "tables/Json_Skill_Massage.h"

namespace {

class MassageTableTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    ASSERT_TRUE(MassageManager::instance);
    ASSERT_EQ(MassageManager::instance->List_Massage.size(), size_t(MassageManager::kTables));
    table = MassageManager::instance->List_Massage[0]->GetComponent<Data_MassageTable>();
    guestObj = rt.CreateObject("Guest");
    guest = guestObj->AddComponent<Guest_BehaviourTree>();
  }
  // A guest lies down on the table wishing these skills, with this share of time saved.
  void LieDown(std::vector<int> wishes, double guestTime) {
    Data_Guest kind;
    // The list must hold three entries, as they are read without a check; a guest with one wish
    // repeats it.
    kind.Guest_Massage_01 = wishes[0];
    kind.Guest_Massage_02 = wishes[1];
    kind.Guest_Massage_03 = wishes[2];
    kind.Guest_Time = guestTime;
    // The table is occupied before the wish is drawn, in the order of a real visit.
    table->isEmpty = false;
    table->Guest = guestObj;
    guest->GS = Guest_State::Massage;
    table->Select_Behaviour(kind);
  }
  // Speed is the share of time saved, so 0.1 takes a tenth off.
  std::shared_ptr<Data_Staff_Massage> Staff(double speed, int type = 0) {
    auto staff = std::make_shared<Data_Staff_Massage>();
    staff->Staff_Massage_speed = speed;
    staff->Staff_Massage_type = type;
    return staff;
  }
  int SkillId(int position) { return Json_Skill_Massage::instance->List_Skill_Massage[size_t(position)]->index; }
  Data_MassageTable* table = nullptr;
  plat::GameObject* guestObj = nullptr;
  Guest_BehaviourTree* guest = nullptr;
};

// The first skill (1000) lasts 3 * lv + 17 seconds: 20 at level 1, 23 at level 2.
TEST_F(MassageTableTest, TheTimerIsTheSkillTimeLessBothSpeedSharesAndNeverUnderFiveSeconds) {
  struct Case {
    int lv;
    double staff, guest;
    float seconds;
  };
  auto& skill = *Json_Skill_Massage::instance->List_Skill_Massage[0];
  ASSERT_EQ(int(skill.index), 1000);
  // The two shares are added and then taken off: 20 * (1 - 0.1 - 0.2) = 14, where one after the
  // other would give 14.4. At level 2, 23 * 0.5 = 11.5. Shares of 0.95 leave 1 s and shares of 1.8
  // a negative time, so both end at the floor of 5 s.
  for (Case c : {Case{1, 0, 0, 20}, Case{1, 0.1, 0.2, 14}, Case{2, 0.25, 0.25, 11.5f}, Case{1, 0.5, 0.45, 5},
                 Case{1, 0.9, 0.9, 5}}) {
    skill.Skill_massage_lv = c.lv;
    LieDown({SkillId(0), SkillId(0), SkillId(0)}, c.guest);
    table->Working_Massage(Staff(c.staff), 0);
    EXPECT_NEAR(table->MaxTime, c.seconds, 1e-4) << "level " << c.lv << ", " << c.staff << " " << c.guest;
    // Frees the table for the next case without waiting for the timer.
    table->Complete_Massage();
  }
}

TEST_F(MassageTableTest, AtTheTimersEndTheTableFreesItselfTellsTheGuestAndCallsTheNextInLine) {
  WaitingManager* line = WaitingManager::instance;  // the main scene's own line
  ASSERT_NE(line, nullptr);
  plat::GameObject* waiting = rt.CreateObject("Waiting_Guest");
  // The head of the line is the one to be called, so the test's guest goes before any the scene
  // has queued.
  line->List_Waiting.insert(line->List_Waiting.begin(), waiting);
  LieDown({SkillId(0), SkillId(0), SkillId(0)}, 0.9);
  table->Working_Massage(Staff(0.9), 3);
  ASSERT_FLOAT_EQ(table->MaxTime, 5.0f);
  RunFor(4.9);
  EXPECT_TRUE(table->isWorking);
  EXPECT_FALSE(table->isEmpty);
  RunFor(0.2);
  EXPECT_FALSE(table->isWorking);
  EXPECT_TRUE(table->isEmpty);
  EXPECT_EQ(table->Guest, nullptr);
  EXPECT_EQ(table->InCharge_Staff, nullptr);
  EXPECT_EQ(guest->GS, Guest_State::None);
  EXPECT_EQ(std::count(line->List_Waiting.begin(), line->List_Waiting.end(), waiting), 0)
      << "the head of the line was called";
}

TEST_F(MassageTableTest, AnIdleTableTimesAServiceFromTheStepItStarts) {
  RunFor(1);
  LieDown({SkillId(0), SkillId(0), SkillId(0)}, 0.9);
  // Started from a timer, as an answer would: the step that runs it also counts the service.
  rt.Schedule(0, [&] { table->Working_Massage(Staff(0.9), 0); });
  rt.Step();
  ASSERT_TRUE(table->isWorking);
  // The idle table must count the very step in which the service starts, so one step is on the
  // clock already.
  EXPECT_FLOAT_EQ(table->curTime, float(plat::Runtime::kFixedStep));
  RunFor(4.9);
  EXPECT_TRUE(table->isWorking);
  RunFor(0.1);
  EXPECT_FALSE(table->isWorking);
  LieDown({SkillId(0), SkillId(0), SkillId(0)}, 0.9);
  table->Working_Massage(Staff(0.9), 0);
  RunFor(4.9);
  EXPECT_TRUE(table->isWorking) << "a second service is timed as the first";
  // This service began between steps, so its first counted step comes afterwards. The margin is
  // wider than the 0.1 s above for that reason.
  RunFor(0.15);
  EXPECT_FALSE(table->isWorking);
}

TEST_F(MassageTableTest, ASpeedUpAtTheStartOfATenSecondServiceEndsItAfterSevenAndAHalf) {
  LieDown({SkillId(0), SkillId(0), SkillId(0)}, 0);
  table->Working_Massage(Staff(0), 0);
  // Overwrites the running timer, so the result does not depend on the skill's level in the save.
  table->MaxTime = 10;
  table->Work_Reaction();
  table->Work_Reaction();  // a second tap during the speed-up changes nothing
  EXPECT_EQ(table->speed, Data_MassageTable::kReactionSpeed);
  // The speed-up saves 2.5 of the 10 s. If the second tap had added to the first, the table would
  // be done before 7.4 s.
  RunFor(7.4);
  EXPECT_TRUE(table->isWorking);
  RunFor(0.15);
  EXPECT_FALSE(table->isWorking);
}

TEST_F(MassageTableTest, AWishNamedTwiceIsDrawnTwiceAsOften) {
  // The fixed seed makes the draws repeat from run to run. With 3000 draws the share of skill 1
  // strays from 2/3 by about 0.009 as a rule, well inside the 0.03 allowed.
  plat::Random::Seed(7);
  int first = 0, draws = 3000;
  for (int i = 0; i < draws; ++i) {
    LieDown({SkillId(1), SkillId(1), SkillId(5)}, 0);
    ASSERT_TRUE(table->Behaviour_Skill_Id == 1 || table->Behaviour_Skill_Id == 5);
    first += table->Behaviour_Skill_Id == 1;
  }
  EXPECT_NEAR(double(first) / draws, 2.0 / 3.0, 0.03);
  EXPECT_TRUE(table->Behaviour_Massage->activeSelf());
}

TEST_F(MassageTableTest, AGuestKindWishingNoKnownSkillWishesALearnedOne) {
  auto& skills = Json_Skill_Massage::instance->List_Skill_Massage;
  for (auto& row : skills) row->Skill_massage_get = 0;
  // With a single learned skill the fallback has one possible result, position 3.
  skills[3]->Skill_massage_get = 1;
  LieDown({99999, 99998, 99997}, 0);
  EXPECT_EQ(table->Behaviour_Skill_Id, 3);
  EXPECT_TRUE(Logged("wishes no known massage skill"));
}

TEST_F(MassageTableTest, StartUpBuysExactlyTheTablesWithAnOwnedObject) {
  auto* objects = Json_MassageObject::instance;
  for (auto* list : objects->Lists())
    for (auto& row : *list) row->Massage_get = 0;
  objects->List_Massage_Table_01[0]->Massage_get = 1;
  objects->List_Massage_Table_03[0]->Massage_get = 1;
  // Runs the start-up pass again on the edited rows. Each table has its own list of objects:
  // List_Massage_Table_01 opens position 0 and List_Massage_Table_03 position 2.
  MassageManager::instance->Initialize_MassageRoom();
  for (int n = 0; n < MassageManager::kTables; ++n) {
    auto* t = MassageManager::instance->List_Massage[size_t(n)]->GetComponent<Data_MassageTable>();
    bool bought = n == 0 || n == 2;
    EXPECT_EQ(t->isEnable, bought) << n;
    if (!bought) {
      // Guests look for an empty table, so one not yet bought must report itself occupied.
      EXPECT_FALSE(t->isEmpty) << "no guest takes an unbought table " << n;
    }
  }
  // Takes the position counted from 0, so 5 is the sixth table. Buying makes it both enabled and
  // empty, ready for a guest.
  MassageManager::instance->MassageTable_Buy(5);
  auto* last = MassageManager::instance->List_Massage[5]->GetComponent<Data_MassageTable>();
  EXPECT_TRUE(last->isEnable && last->isEmpty);
}

}  // namespace
