/*
 * Invites two special guests into a simulated shop and checks how each takes or disturbs a massage
 * table, and how hits drive it out. The fixture resets guests, waiting line and tables, brings a
 * guest in and taps it, while simulated time moves on only where a test runs the clock. All tests
 * work on the same singletons, so each one sets up its tables before it invites anyone. One
 * parameterized test covers driving out for both guests; the rest cover the giraffe's place in the
 * line and the hot dog's bumping.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/Guest_Special_Giraffe.h"
#include "guests/Guest_Special_Hotdog.h"
#include "guests/Pooling_Guest.h"
#include "guests/SpecialGuestManager.h"
#include "guests/WaitingManager.h"
#include "playerdata/Json_Special_Story.h"
#include "playerdata/Json_Tutorial.h"
#include "platform/popup.h"
#include "shop/Data_MassageTable.h"
#include "shop/MassageManager.h"
#include "guests/SpecialGuestFixture.h"

namespace {

class GiraffeHotdogTest : public SpecialGuestFixture {
 protected:
  static Data_MassageTable* Table(int n) {
    return MassageManager::instance->List_Massage[size_t(n)]->GetComponent<Data_MassageTable>();
  }
  static bool StoryShown() { return Canvas()->activeSelf(); }
  // Only the first `n` tables are bought, and no guest is in the shop.
  static void Tables(int n) {
    // Leftover guests go inactive, then the line and the table links are cleared, so nothing still
    // points at an earlier guest. With n = 1 only index 0 stays enabled; the other tables are
    // empty but cannot be used.
    for (plat::GameObject* guest : Pooling_Guest::instance->List_Guest) guest->SetActive(false);
    WaitingManager::instance->List_Waiting.clear();
    for (int i = 0; i < MassageManager::kTables; ++i) {
      Data_MassageTable* table = Table(i);
      table->Guest = nullptr;
      table->isEmpty = true;
      table->isEnable = i < n;
    }
  }

  Guest_Special_Giraffe* InviteGiraffe() {
    // The 12 seconds also pass when no table is free; the giraffe then ends up in the waiting
    // line, which the queue tests rely on. The result can be null, so callers check it.
    auto* giraffe = Invite<Guest_Special_Giraffe>(Pooling_Guest::instance->Get_Special_Giraffe(), 2);
    RunFor(12);  // in, to the table and lying down
    return giraffe;
  }
  Guest_Special_Hotdog* InviteHotdog() {
    // No time runs here, so a caller can still see the hot dog before its first table search.
    return Invite<Guest_Special_Hotdog>(Pooling_Guest::instance->Get_Special_Hotdog(), 9);
  }
  // An ordinary guest lies ready on table 0, its service not started.
  bool ReadyGuestOnTable0() {
    GameManager::instance->Spawn_Guest(0);
    return RunUntil([] { return Table(0)->Cur_Guest_State() == Guest_State::Massage_Prepared; }, 30);
  }
  void Hits(plat::GameObject* obj, int taps) {
    // Taps go through the player by object name, 0.05 seconds apart, so twenty take one simulated
    // second. A failed ASSERT leaves only this helper; the calling test carries on.
    for (int i = 0; i < taps; ++i) {
      ASSERT_TRUE(player.Tap(obj->name));
      RunFor(0.05);
    }
  }
};

// The giraffe and the hot dog share their way out: twenty hits, a polar-bear
// blow worth four, the story on the first visit only.
struct DriveOutCase {
  const char* name;
  bool giraffe;
  int taps;
  int blows;
  // Set before the invite, and for both guests' stories, whichever one the case brings in.
  bool storyHeard;
  bool drivenOut;
  // Expected only when the guest is driven out and its story was not heard before; 19 hits on a
  // first visit show nothing.
  bool storyTold;
};

class DriveOutTest : public GiraffeHotdogTest, public ::testing::WithParamInterface<DriveOutCase> {};

TEST_P(DriveOutTest, TwentyHitsDriveItOutAndTheFirstVisitTellsTheStory) {
  const DriveOutCase& c = GetParam();
  if (c.storyHeard) {
    Json_Special_Story::instance->Complete_Story_Giraffe();
    Json_Special_Story::instance->Complete_Story_Hotdog();
  }
  Tables(1);
  // Baseline for the count: one higher while the guest is in, back to this value once it is driven
  // out.
  const int counted = GameManager::instance->SpecialGuest_Count;
  SpecialGuest* guest = nullptr;
  Special_TapBar* bar = nullptr;
  // Lets the rest of the test treat both guests alike. The lambdas capture the pointer by value,
  // since the local variable ends with its branch.
  std::function<void()> blow;
  if (c.giraffe) {
    auto* giraffe = InviteGiraffe();
    ASSERT_NE(giraffe, nullptr);
    ASSERT_TRUE(giraffe->isAction) << "it lies on table 0";
    guest = giraffe, bar = &giraffe->tap, blow = [giraffe] { giraffe->Polibear_Attack(); };
  } else {
    auto* hotdog = InviteHotdog();
    ASSERT_NE(hotdog, nullptr);
    RunFor(0.5);  // hit while it still walks in
    guest = hotdog, bar = &hotdog->tap, blow = [hotdog] { hotdog->Polibear_Attack(); };
  }
  EXPECT_EQ(GameManager::instance->SpecialGuest_Count, counted + 1);
  // Blows land before taps, so in mixed cases a tap is the last hit; GiraffeFiveBlows is the case
  // where a blow finishes it.
  for (int i = 0; i < c.blows; ++i) blow();
  Hits(guest->gameObject(), c.taps);

  // Three taps and four blows make 3 + 4 * 4 = 19, one short; four taps and four blows make
  // exactly 20.
  const int hits = c.taps + Special_TapBar::kBlow * c.blows;
  EXPECT_EQ(bar->Tap_Count, hits);
  EXPECT_EQ(StoryShown(), c.storyTold);
  if (!c.drivenOut) {
    // The bar fills in proportion to the hits: 19 of 20 gives 0.95.
    EXPECT_FLOAT_EQ(bar->Tap_Bar->image->fillAmount, float(hits) / 20);
    EXPECT_TRUE(bar->Tap_Canvas->activeSelf());
    EXPECT_EQ(GameManager::instance->SpecialGuest_Count, counted + 1);
    return;
  }
  EXPECT_FALSE(bar->Tap_Canvas->activeSelf());
  if (c.storyTold) {
    // The story has to be skipped before the checks below, which expect the count lowered and the
    // story marked as heard.
    ASSERT_TRUE(player.Tap("Btn_Story_Skip"));
  }
  EXPECT_EQ(GameManager::instance->SpecialGuest_Count, counted);
  const auto& story = c.giraffe ? Json_Special_Story::instance->List_Special_Giraffe_Story
                                : Json_Special_Story::instance->List_Special_Hotdog_Story;
  EXPECT_TRUE(SpecialGuest::Story_Heard(story));
  if (c.giraffe) {
    EXPECT_TRUE(Table(0)->isEmpty) << "leaving frees its table at once";
  }
  for (const auto& name : rt.popups().VisibleNames()) rt.popups().Hide(name);
  RunFor(25);
  EXPECT_FALSE(guest->gameObject()->activeSelf()) << "it left through the door";
}

// The cases sit on both sides of the limit, 19 and 20 hits, by taps, by blows and mixed. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DriveOutTest,
                         ::testing::Values(DriveOutCase{"Giraffe19Taps", true, 19, 0, false, false, false},
                                           DriveOutCase{"Giraffe20TapsFirstVisit", true, 20, 0, false, true, true},
                                           DriveOutCase{"Giraffe20TapsStoryHeard", true, 20, 0, true, true, false},
                                           DriveOutCase{"GiraffeThreeTapsFourBlows", true, 3, 4, false, false, false},
                                           DriveOutCase{"GiraffeFiveBlows", true, 0, 5, true, true, false},
                                           DriveOutCase{"Hotdog19Taps", false, 19, 0, false, false, false},
                                           DriveOutCase{"Hotdog20TapsFirstVisit", false, 20, 0, false, true, true},
                                           DriveOutCase{"HotdogFourBlowsFourTaps", false, 4, 4, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiraffeHotdogTest, AGiraffeWokenByTheBearDuringAnotherStoryLeavesWithoutTellingItsOwn) {
  Tables(1);
  auto* giraffe = InviteGiraffe();
  ASSERT_TRUE(giraffe && giraffe->isAction);
  SpecialGuestManager::instance->Show_SpecialStory(2000);
  RunFor(0.1);
  ASSERT_TRUE(GameManager::instance->isStory);
  // Five blows of four reach the twenty hits. The giraffe must free its table even though another
  // story is running, and its own must stay unheard.
  for (int i = 0; i < 5; ++i) giraffe->Polibear_Attack();
  EXPECT_FALSE(giraffe->isAction);
  EXPECT_TRUE(Table(0)->isEmpty);
  EXPECT_FALSE(SpecialGuest::Story_Heard(Json_Special_Story::instance->List_Special_Giraffe_Story));
}

TEST_F(GiraffeHotdogTest, WithEveryTableTakenTheGiraffeWaitsInLineAndLiesDownOnTheFirstThatFrees) {
  Tables(1);
  ASSERT_TRUE(ReadyGuestOnTable0());
  auto* giraffe = InviteGiraffe();
  ASSERT_NE(giraffe, nullptr);
  // A reference, so the later check sees the live line and not a copy.
  auto& line = WaitingManager::instance->List_Waiting;
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line.front(), giraffe->gameObject());
  EXPECT_FALSE(giraffe->isAction);

  Table(0)->Cancle_Massage();  // the guest gives up: the line's head moves on
  EXPECT_TRUE(line.empty());
  // No time has run since the cancel, so isAction is already set when the giraffe is given the
  // table, before it has walked there. The sleep effect is therefore checked only 12 seconds
  // later.
  EXPECT_TRUE(giraffe->isAction);
  EXPECT_EQ(giraffe->Table_Num, 0);
  EXPECT_EQ(Table(0)->Guest, giraffe->gameObject());
  RunFor(12);
  EXPECT_TRUE(giraffe->SleepEffect->activeSelf());
}

// A table can come free without anyone calling the line (a cheat, a restored
// place): the line's own half-minute check must then let a giraffe at its head
// lie down, as it lets an ordinary guest sit.
TEST_F(GiraffeHotdogTest, TheLinesOwnCheckLetsAGiraffeAtItsHeadTakeATableThatFreed) {
  Tables(1);
  ASSERT_TRUE(ReadyGuestOnTable0());
  auto* giraffe = InviteGiraffe();
  ASSERT_EQ(WaitingManager::instance->List_Waiting.size(), 1u);
  Table(1)->isEnable = true;  // free, and nobody told the line
  // One second past the interval, so that a check falls within the wait.
  RunFor(WaitingManager::kHeadCheckSeconds + 1);
  EXPECT_TRUE(WaitingManager::instance->List_Waiting.empty());
  EXPECT_TRUE(giraffe->isAction);
  EXPECT_EQ(giraffe->Table_Num, 1);
}

TEST_F(GiraffeHotdogTest, AGiraffeAtTheHeadThatStillFindsNoTableStaysInLine) {
  Tables(1);
  ASSERT_TRUE(ReadyGuestOnTable0());
  auto* giraffe = InviteGiraffe();
  // The same wait as above but with table 0 still taken: a check that finds nothing must not drop
  // the giraffe from the line.
  RunFor(WaitingManager::kHeadCheckSeconds + 1);
  ASSERT_EQ(WaitingManager::instance->List_Waiting.size(), 1u);
  EXPECT_EQ(WaitingManager::instance->List_Waiting.front(), giraffe->gameObject());
}

TEST_F(GiraffeHotdogTest, TheHotDogBumpsAReadyGuestOffItsTableAfterThreeBumps) {
  Tables(1);
  ASSERT_TRUE(ReadyGuestOnTable0());
  // Kept because the table's own pointer changes once the guest is bumped off; the wait below
  // compares against it.
  plat::GameObject* guest = Table(0)->Guest;
  auto* hotdog = InviteHotdog();
  EXPECT_EQ(hotdog->target_table, nullptr) << "no table before its first search";
  ASSERT_TRUE(RunUntil([&] { return hotdog->isAction; }, 15));
  EXPECT_EQ(hotdog->target_table, Table(0));
  ASSERT_TRUE(RunUntil([&] { return Table(0)->Guest != guest; }, 15));
  // The count starts over once the guest is off, so it reads 0 here and not 3.
  EXPECT_EQ(hotdog->attack_count, 0);
  EXPECT_NE(guest->GetComponent<Guest_BehaviourTree>()->GS, Guest_State::Massage_Prepared);
  EXPECT_TRUE(Logged("Hot dog drove the guest off massage table 0"));
}

TEST_F(GiraffeHotdogTest, AServiceStartedInTimeSendsTheHotDogElsewhere) {
  Tables(1);
  ASSERT_TRUE(ReadyGuestOnTable0());
  plat::GameObject* guest = Table(0)->Guest;
  auto* hotdog = InviteHotdog();
  // One bump of the three has landed, so the guest is still on the table and its service can be
  // started.
  ASSERT_TRUE(RunUntil([&] { return hotdog->attack_count == 1; }, 15));
  ASSERT_TRUE(player.Tap(guest->name));  // the player starts the service
  ASSERT_TRUE(Table(0)->isWorking);
  // Long enough for the hot dog to notice the running service: it ends its action and forgets the
  // bump already counted.
  RunFor(1.2);
  EXPECT_FALSE(hotdog->isAction);
  EXPECT_EQ(hotdog->attack_count, 0);
  EXPECT_EQ(Table(0)->Guest, guest);
}

// Lying giraffes and guests not yet ready are no target: the hot dog falls
// back to any table and only walks there.
TEST_F(GiraffeHotdogTest, ALyingGiraffeIsNeverBumped) {
  Tables(1);
  auto* giraffe = InviteGiraffe();
  ASSERT_TRUE(giraffe->isAction);
  ASSERT_TRUE(giraffe->data_special);
  EXPECT_EQ(Table(0)->Cur_Guest_Type(), int(giraffe->data_special->Guest_Type)) << "the table names a special on it";
  EXPECT_EQ(int(giraffe->data_special->Guest_Type), 1);
  auto* hotdog = InviteHotdog();
  // Table 0 is the only one enabled and the giraffe holds it. In 30 seconds the hot dog picks a
  // target yet never counts a bump.
  RunFor(30);
  EXPECT_FALSE(hotdog->isAction);
  EXPECT_EQ(hotdog->attack_count, 0);
  EXPECT_NE(hotdog->target_table, nullptr);
  EXPECT_TRUE(giraffe->isAction);
  EXPECT_EQ(Table(0)->Guest, giraffe->gameObject());
}

TEST_F(GiraffeHotdogTest, NineteenTapsLeaveTheHotDogAndTheTwentiethStopsItsBumpingAtOnce) {
  Tables(1);
  // With the story already heard, the twentieth tap opens none, and isActive can be checked right
  // after it with no time run.
  Json_Special_Story::instance->Complete_Story_Hotdog();
  ASSERT_TRUE(ReadyGuestOnTable0());
  plat::GameObject* guest = Table(0)->Guest;
  auto* hotdog = InviteHotdog();
  ASSERT_TRUE(RunUntil([&] { return hotdog->attack_count == 1; }, 15));
  Hits(hotdog->gameObject(), 19);
  EXPECT_TRUE(hotdog->isActive);
  ASSERT_TRUE(player.Tap(hotdog->gameObject()->name));
  EXPECT_FALSE(hotdog->isActive);
  // Leaves time for further bumps; had the bumping gone on, the guest could be off the table by
  // now.
  RunFor(4);
  EXPECT_EQ(Table(0)->Guest, guest) << "the guest it was bumping stays";
}

}  // namespace
