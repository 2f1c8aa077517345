/*
 * Runs waterpark guests on the built scene: a test puts one guest at a chosen place, makes it take
 * its step, then counts tweens or lets virtual time pass to see where it went. Most tests follow
 * the park's pool_count together with the guest's own pool_counted flag, which have to rise and
 * fall as a pair. The count goes up when a guest sets off for the water, while its place changes
 * only once it is in.
 */
#include <gtest/gtest.h>

#include "app/common/waterpark_scene.h"
#include "guests/Data_Path.h"
#include "guests/PathManager.h"
#include "guests/Test_Waterpark_Guest.h"
#include "guests/Waterpark_Decor.h"
#include "guests/WaterparkManager.h"
#include "platform/env.h"
#include "platform/popup.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/tween.h"

namespace {

using From = Waterpark_From;
using Place = Waterpark_Position;

// The park as the main scene builds it, with its routes, the room shown.
class WaterparkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the random draws repeat from run to run, so a test that bounds how often
    // something is drawn gives the same result each time.
    plat::Random::Seed(7);
    plat::GameObject* pathObj = rt.CreateObject("PathManager");
    paths = pathObj->AddComponent<PathManager>();
    BuildWaterparkRoutes(*paths, *pathObj);
    BuildWaterpark(rt);
    rt.Step();
    park = WaterparkManager::instance;
    ASSERT_NE(park, nullptr);
    plat::GameObject* room = rt.FindActive("Rooms")->Find("Room_Waterpark");
    room->SetActive(true);
    // The wave and the stars move all the time; only the guest's moves are counted here.
    room->Find("Waterpark_Wave")->SetActive(false);
    room->Find("Waterpark_Stars")->SetActive(false);
    rt.Step();
    guest = park->Test_Guest.front()->GetComponent<Test_Waterpark_Guest>();
    park->Test_Guest.front()->SetActive(true);
    rt.Step();
  }

  // The guest stands at `at` with nothing under way and takes that place's step.
  void StepFrom(From from, Place at) {
    // A walk left over from the step before would still be counted by Walking() and could pass for
    // a new one.
    rt.tweens().KillTarget(guest->gameObject());
    // Only the guest's flag is cleared here. The park's pool_count is left as it is, so a caller
    // that needs a certain count sets it before this call.
    guest->pool_counted = false;
    guest->cur_pos = at;
    guest->Walk_From(from);
  }
  // Tweens under way after a step (killed ones go then): with the moving decorations stopped, only the guest's.
  bool Walking() {
    rt.Step();
    return rt.tweens().ActiveCount() > 0;
  }

  // Declared in this order, the environment is constructed before the runtime and destroyed after
  // it.
  plat::Env env;
  plat::Runtime rt;
  PathManager* paths = nullptr;
  WaterparkManager* park = nullptr;
  Test_Waterpark_Guest* guest = nullptr;
};

// One starting place with the pool count it meets, and the lowest and highest number of steps that
// may head for the water. Equal bounds state a firm rule; a range allows for a random draw.
struct PoolRuleCase {
  const char* name;
  From from;
  Place at;
  int poolCount;
  int minPool, maxPool;  // how many of 60 steps head for the water
};

class PoolRuleTest : public WaterparkTest, public ::testing::WithParamInterface<PoolRuleCase> {};

TEST_P(PoolRuleTest, APoolSideGuestGoesForTheWaterWhileItHasRoomAndNobodyDoesOnceItIsFull) {
  const PoolRuleCase& c = GetParam();
  constexpr int kSteps = 60;
  int intoPool = 0;
  for (int i = 0; i < kSteps; ++i) {
    // Written again before each step, so entries don't add up and all 60 steps meet the same pool.
    park->pool_count = c.poolCount;
    StepFrom(c.from, c.at);
    ASSERT_TRUE(Walking()) << "step " << i << " started no walk";
    // The count tells which way the guest went without waiting for it to arrive: from 4, a walk to
    // the water makes it 5 at once, and a walk elsewhere leaves it at 4.
    if (park->pool_count == c.poolCount + 1) {
      ++intoPool;
      EXPECT_TRUE(guest->pool_counted);
      EXPECT_EQ(guest->cur_pos, c.at) << "the place is kept until the guest is in the water";
    } else {
      EXPECT_EQ(park->pool_count, c.poolCount);
      EXPECT_NE(guest->cur_pos, c.at) << "a walk to another place names it";
    }
  }
  EXPECT_GE(intoPool, c.minPool);
  EXPECT_LE(intoPool, c.maxPool);
}

// With room, chairs and decorations must send all 60 steps to the water; a full pool must get none
// from any place listed. For Base with room, one entry in seven gives about 60 / 7, or 8 to 9
// entries, so 2 to 20 leaves a wide margin on both sides.
INSTANTIATE_TEST_SUITE_P(Places, PoolRuleTest,
                         ::testing::Values(PoolRuleCase{"Chair01WithRoom", From::Chair_01, Place::Chair_01, 4, 60, 60},
                                           PoolRuleCase{"Deco02WithRoom", From::Deco_02, Place::Deco_02, 0, 60, 60},
                                           PoolRuleCase{"Chair02Full", From::Chair_02, Place::Chair_02, 5, 0, 0},
                                           PoolRuleCase{"Deco01Full", From::Deco_01, Place::Deco_01, 5, 0, 0},
                                           PoolRuleCase{"BaseFull", From::Base, Place::Base, 5, 0, 0},
                                           PoolRuleCase{"BottomTreeFull", From::Bottom_Tree, Place::Bottom_Tree, 5, 0,
                                                        0},
                                           // one entry in seven; a draw that never finds the pool would be a fault
                                           PoolRuleCase{"BaseWithRoom", From::Base, Place::Base, 0, 2, 20},
                                           PoolRuleCase{"BottomHasNoPoolEntry", From::Bottom, Place::Bottom, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaterparkTest, AChairGuestSlidesAndADecorationGuestDivesIntoTheWater) {
  for (From from : {From::Chair_01, From::Deco_01}) {
    // Both passes start from an empty pool, whatever the one before left in the count.
    park->pool_count = 0;
    StepFrom(from, from == From::Chair_01 ? Place::Chair_01 : Place::Deco_01);
    // The place turns to WaterPool only at the end of the slide or dive, so this waits for the
    // whole way in, up to 30 seconds.
    ASSERT_TRUE(rt.RunUntil([&] { return guest->cur_pos == Place::WaterPool; }, 30)) << Waterpark_Name(from);
    EXPECT_TRUE(guest->cur_anim->GetBool("Swim"));
    EXPECT_EQ(guest->gameObject()->rotation, 0) << "a dive ends upright";
    EXPECT_EQ(guest->cur_sprite->sortingOrder, 2);
    EXPECT_TRUE(guest->SprayWater->activeSelf());
    guest->Off_Guest();
  }
}

TEST_F(WaterparkTest, AfterTwoMinutesInTheWaterAGuestClimbsOutAndFreesItsPlaceAsItSetsOff) {
  // Count and flag are set by hand, as the walk in would have left them. Without the flag the
  // guest would hold no place, and the fall from 1 to 0 below would prove nothing.
  park->pool_count = 1;
  guest->pool_counted = true;
  guest->Change_Swim();
  // Stops one second short of the limit. The 1.1 seconds that follow pass it by only 0.1, so the
  // later checks see the guest just setting off, with its place already renamed and its pool place
  // already given back.
  rt.RunFor(Test_Waterpark_Guest::kSwimSeconds - 1);
  EXPECT_EQ(guest->cur_pos, Place::WaterPool);
  EXPECT_EQ(park->pool_count, 1);
  rt.RunFor(1.1);
  EXPECT_NE(guest->cur_pos, Place::WaterPool);
  EXPECT_EQ(park->pool_count, 0);
  EXPECT_TRUE(guest->cur_anim->GetBool("Swim")) << "still wet on the walk out";
  EXPECT_EQ(guest->SwimTime, 0);
}

// The point of its road at which a guest is released, and the pool count expected afterwards.
struct ReleaseCase {
  const char* name;
  int stage;  // 0 walking to a place, 1 on its way into the water, 2 swimming
  int countAfter;
};

class ReleaseTest : public WaterparkTest, public ::testing::WithParamInterface<ReleaseCase> {};

// A guest already counted for the pool but not yet in it holds a place too:
// released then, it must give the place back or five releases fill the pool for good.
TEST_P(ReleaseTest, ReleasingAGuestGivesBackThePoolPlaceItHeld) {
  const ReleaseCase& c = GetParam();
  park->pool_count = 0;
  if (c.stage == 0) {
    // A full pool forces the walk to go elsewhere, so this guest surely holds no pool place.
    park->pool_count = 5;
    StepFrom(From::Base, Place::Base);
  } else {
    // With the pool empty a chair guest heads for the water, so it is counted from this call on.
    // Stage 1 releases it right here, with the count at 1; stage 2 first waits until it swims.
    StepFrom(From::Chair_01, Place::Chair_01);
    if (c.stage == 2) {
      ASSERT_TRUE(rt.RunUntil([&] { return guest->cur_pos == Place::WaterPool; }, 30));
    }
  }
  const int before = park->pool_count;
  park->Off_TestGuest();
  // A guest walking elsewhere must leave the count untouched, 5 before and 5 after. The other two
  // stages each held one place and must bring it from 1 back to 0.
  EXPECT_EQ(park->pool_count, c.stage == 0 ? before : c.countAfter);
  EXPECT_FALSE(guest->gameObject()->activeSelf());
  EXPECT_EQ(guest->cur_pos, Place::Base);
  EXPECT_FALSE(Walking()) << "a parked guest goes nowhere";
}

INSTANTIATE_TEST_SUITE_P(Stages, ReleaseTest,
                         ::testing::Values(ReleaseCase{"WalkingElsewhere", 0, 5}, ReleaseCase{"OnItsWayIn", 1, 0},
                                           ReleaseCase{"Swimming", 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaterparkTest, FiveGuestsReleasedOnTheirWayInLeaveThePoolOpen) {
  // Sends out the guest that the fixture brought in, so that each turn below starts with a spawn
  // that has to bring this same guest back.
  park->Off_TestGuest();
  // As many turns as the pool has places: if each release kept its place, the pool would be full
  // after the loop and the last guest would be turned away.
  for (int i = 0; i < WaterparkManager::kPoolPlaces; ++i) {
    park->Spawn_TestGuest();
    ASSERT_TRUE(guest->gameObject()->activeSelf());
    StepFrom(From::Chair_02, Place::Chair_02);
    ASSERT_TRUE(guest->pool_counted);
    park->Off_TestGuest();
  }
  EXPECT_EQ(park->pool_count, 0);
  park->Spawn_TestGuest();
  StepFrom(From::Deco_01, Place::Deco_01);
  EXPECT_EQ(park->pool_count, 1) << "the pool still takes guests";
}

// A route list with more entries than the park's table names, or fewer: every
// step still walks one that leads somewhere.
TEST_F(WaterparkTest, ARouteListLongerOrShorterThanTheTableStillWalksARouteThatLeadsSomewhere) {
  // A reference to the live list, so each change below applies to the very next step.
  auto& bottom = paths->List_Waterpark_Bottom_Path;
  // The added entries repeat the first route, so they lead somewhere too, although they lie beyond
  // the table.
  for (int extra = 0; extra < 3; ++extra) bottom.push_back(bottom.front());
  for (int i = 0; i < 40; ++i) {
    StepFrom(From::Bottom, Place::Bottom);
    ASSERT_TRUE(Walking()) << "step " << i << " left the guest standing";
    EXPECT_NE(guest->cur_pos, Place::Bottom);
  }
  bottom.resize(1);
  StepFrom(From::Bottom, Place::Bottom);
  EXPECT_EQ(guest->cur_pos, Place::Deco_02) << "the one route there is";
  // With no route at all the guest must stay where it is, with no tween started and its place
  // unchanged.
  bottom.clear();
  StepFrom(From::Bottom, Place::Bottom);
  EXPECT_FALSE(Walking());
  EXPECT_EQ(guest->cur_pos, Place::Bottom);
}

TEST_F(WaterparkTest, EveryGuestInForAnHourNeverCountsMoreThanFiveInThePoolNorLosesCount) {
  // Starts at 1 because the fixture has already brought in the first guest.
  for (size_t i = 1; i < park->Test_Guest.size(); ++i) park->Spawn_TestGuest();
  int mostInPool = 0;
  for (int minute = 0; minute < 60; ++minute) {
    rt.RunFor(60);
    int counted = 0;
    // The flag adds 0 or 1 for each guest, so the sum is the number of places really held, to be
    // compared with the park's own count.
    for (plat::GameObject* obj : park->Test_Guest) counted += obj->GetComponent<Test_Waterpark_Guest>()->pool_counted;
    ASSERT_EQ(park->pool_count, counted) << "minute " << minute;
    ASSERT_LE(park->pool_count, WaterparkManager::kPoolPlaces);
    mostInPool = std::max(mostInPool, park->pool_count);
  }
  EXPECT_GT(mostInPool, 0) << "nobody ever swam";
  // Guests leave one per call, so this goes on until nobody is active and no place is counted.
  while (park->pool_count > 0 || std::any_of(park->Test_Guest.begin(), park->Test_Guest.end(),
                                             [](plat::GameObject* g) { return g->activeSelf(); }))
    park->Off_TestGuest();
  EXPECT_EQ(park->pool_count, 0);
}

TEST_F(WaterparkTest, APalmTreeShakesOnceAtATimeAndNotUnderAPopup) {
  auto* tree = rt.FindActive("Waterpark_Palmtree_0")->GetComponent<Object_Waterpark_Tree>();
  ASSERT_NE(tree, nullptr);
  rt.Tap(tree->gameObject());
  EXPECT_TRUE(tree->isAction);
  // Comparing the number of triggers shows that the second tap started no animation; isAction
  // alone would be true either way.
  const size_t triggers = tree->gameObject()->animTriggers.size();
  rt.Tap(tree->gameObject());
  EXPECT_EQ(tree->gameObject()->animTriggers.size(), triggers) << "a tap during the shake does nothing";
  rt.RunFor(Object_Waterpark_Tree::kSpecialSeconds + 0.1);
  EXPECT_FALSE(tree->isAction);

  // The popup's builder adds nothing, since being shown is all that matters here.
  rt.popups().Register("UI-Popup_Test", [](plat::GameObject&) {});
  rt.popups().Show("UI-Popup_Test");
  rt.Tap(tree->gameObject());
  EXPECT_FALSE(tree->isAction);
}

TEST_F(WaterparkTest, TheWaveRisesAndFallsThroughItsCycle) {
  plat::GameObject* wave = rt.FindActive("Rooms")->Find("Waterpark_Wave");
  ASSERT_NE(wave, nullptr);
  wave->SetActive(true);
  struct Point {
    double at;
    float y;
  };
  double now = 0;
  for (Point p : {Point{4, 0.4f}, Point{8, 1}, Point{10, -2.3f}, Point{16, -4.3f}}) {
    // The times count from the moment the wave is switched on, while RunFor takes a span, so the
    // points at 4, 8, 10 and 16 seconds are reached by runs of 4, 4, 2 and 6.
    rt.RunFor(p.at - now);
    now = p.at;
    EXPECT_NEAR(wave->position.y, p.y, 0.05) << "at " << p.at << " s";
  }
}

}  // namespace
