/*
 * Exercises a rest-room cushion from the moment a staff member sits down until the cushion is free
 * again. The tests set up rows in the saved tables, start a rest through the cushion's own
 * methods, then advance simulated time and compare the table row, the member's row and the scene
 * objects with one another. Massage and hair staff take separate code paths, so several tests loop
 * over both kinds with the same expectations. The cushion row and the member row both carry the
 * remaining time, and much of the checking is that the two stay in step.
 */
#include "shop/Data_Rest_Cushion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/GameManager.h"
#include "core/Pooling_Item.h"
#include "platform/runtime.h"
#include "playerdata/Json_UserData.h"
#include "shop/Data_Honor.h"
#include "shop/RestRoomFixture.h"

namespace {

// Adds to the shared rest-room fixture what these tests need: control over how far owned objects
// shorten a rest, and an unrelated object to hold the selection.
class RestCushionTest : public RestRoomFixture {
 protected:
  // Owned fractions on the objects of cushion 0's category, the rest unowned.
  void Own_Fractions(std::vector<double> fractions) {
    // Writes the whole category, so fractions left by an earlier case cannot leak into the next
    // one. A list longer than the category is cut off at its last row without an error.
    auto& rows = Category(0);
    for (size_t i = 0; i < rows.size(); ++i) {
      rows[i]->Restroom_get = i < fractions.size() ? 1 : 0;
      rows[i]->Restroom_cushion_time = i < fractions.size() ? fractions[i] : 0.0;
    }
  }
  plat::GameObject* Other() { return rt.CreateObject("Something_Else"); }
};

// The expected time is the band's seconds times the level, times one minus the sum of the owned
// fractions, and at least 300. For 20/20 at level 1 with 0.25 and 0.25 owned that is 3600 * 1 * (1
// - 0.5) = 1800. With 0.6 and 0.5 the factor turns negative, and the floor catches it.
TEST_F(RestCushionTest, RestTimeFollowsTirednessBandsLevelAndOwnedObjectsWithAFiveMinuteFloor) {
  struct Case {
    int tired, hp, lv;
    std::vector<double> owned;
    double expected;
  };
  // The pairs 12/20 and 61/100 sit on either side of a band edge: a fill of exactly 0.60 still
  // belongs to the 600 second band, while 0.61 is already in the 1200 second one. The rows with 0
  // hit points pin down the division by zero, which has to give a usable time in both cases.
  const Case cases[] = {
      {0, 20, 1, {}, 300},              // fresh: the floor
      {6, 20, 2, {}, 600},              // fill 0.30: 300 a level
      {12, 20, 1, {}, 600},             // fill 0.60
      {61, 100, 1, {}, 1200},           // fill 0.61
      {20, 20, 2, {}, 7200},            // fill 1.0: 3600 a level
      {30, 20, 1, {}, 3600},            // over the top
      {5, 0, 2, {}, 7200},              // no hit points but tired: the top band
      {0, 0, 3, {}, 300},               // 0 / 0: no band at all, the floor
      {20, 20, 1, {0.25, 0.25}, 1800},  // owned objects add up
      {20, 20, 1, {0.6, 0.5}, 300},     // a whole rest's worth: the floor
  };
  for (const Case& c : cases) {
    Own_Fractions(c.owned);
    Hire_Massage(1, c.lv, c.tired, c.hp);
    EXPECT_NEAR(Cushion(0)->GetRestTime_Massage(1), c.expected, 1e-3)
        << c.tired << "/" << c.hp << " lv " << c.lv << " owned " << c.owned.size();
  }
}

// The numbers separate the possible mistakes. Counting equipped objects instead of owned ones
// would use the 0 fraction and give 3600, and adding the other category's 0.5 would reach a whole
// rest and give the 300 second floor. Only 0.5 from the object's own category gives 1800.
TEST_F(RestCushionTest, OwnedButUnequippedObjectsOfItsOwnCategoryCountAndOthersDoNot) {
  Own_Fractions({0, 0.5});
  Category(0)[0]->Restroom_set = 1;
  Category(0)[1]->Restroom_set = 0;  // owned, not shown
  Category(1).front()->Restroom_get = 1;
  Category(1).front()->Restroom_cushion_time = 0.5;
  Hire_Massage(1, 1, 20, 20);
  EXPECT_DOUBLE_EQ(Cushion(0)->GetRestTime_Massage(1), 1800);
  Hire_Hair(1, 1, 20, 20);
  EXPECT_DOUBLE_EQ(Cushion(0)->GetRestTime_Hair(1), 1800);
}

// Both kinds use cushion 0 in turn, so the second pass also depends on the first one having left
// the cushion empty. A work value of 2 stands for resting and 0 for idle, and the cushion's
// position field tells the kinds apart: 0 for massage, 1 for hair.
TEST_F(RestCushionTest, ASeatedMemberRestsThroughTheStepsAndComesBackFreshAndIdle) {
  struct Case {
    const char* kind;
  };
  for (Case c : {Case{"Massage"}, Case{"Hair"}}) {
    const bool massage = std::string(c.kind) == "Massage";
    const int achievements = AchievementCount(Data_Rest_Cushion::kAchievementRest);
    if (massage)
      Cushion(0)->Rest_Staff_Massage(0);
    else
      Cushion(0)->Rest_Staff_Hair(0);
    // The length is read back from the row instead of being fixed here, because it depends on the
    // member's tiredness and on the owned objects.
    const double rest = Row(0).Cushion_time;
    EXPECT_GE(rest, Data_Rest_Cushion::kMinRestSeconds) << c.kind;
    EXPECT_EQ(int(Row(0).Cushion_staff), 0) << c.kind;
    EXPECT_EQ(int(Row(0).Cushion_position), massage ? 0 : 1) << c.kind;
    EXPECT_EQ(massage ? int(Massage(0).Staff_Massage_work) : int(Hair(0).Staff_Hair_work), 2) << c.kind;
    EXPECT_EQ(AchievementCount(Data_Rest_Cushion::kAchievementRest), achievements + 1) << c.kind;
    EXPECT_FALSE(Cushion(0)->isEmpty);

    RunFor(rest / 2);
    EXPECT_TRUE(Cushion(0)->TimeStamp->activeSelf()) << c.kind;
    const double half = massage ? double(Massage(0).Staff_Massage_time) : double(Hair(0).Staff_Hair_time);
    EXPECT_NEAR(half, rest / 2, 0.1) << c.kind << ": the member's time follows the cushion";

    // The extra tenth of a second carries the countdown past its end in spite of rounding in the
    // steps.
    RunFor(rest / 2 + 0.1);
    EXPECT_TRUE(Cushion(0)->isEmpty) << c.kind;
    EXPECT_FALSE(Cushion(0)->staff->activeSelf()) << c.kind;
    EXPECT_FALSE(Cushion(0)->TimeStamp->activeSelf()) << c.kind;
    // A staff index of 0 is a real member, so a free cushion is marked with -1.
    EXPECT_EQ(int(Row(0).Cushion_staff), -1) << c.kind;
    EXPECT_EQ(int(Row(0).Cushion_using), 0) << c.kind;
    EXPECT_EQ(massage ? int(Massage(0).Staff_Massage_work) : int(Hair(0).Staff_Hair_work), 0) << c.kind;
    EXPECT_EQ(massage ? int(Massage(0).Staff_Massage_tired) : int(Hair(0).Staff_Hair_tired), 0) << c.kind;
  }
}

// Two hours are 7200 seconds, so 8000 leaves 800 and the rest goes on. At 7200 the result is
// exactly zero, and at 100 the cut is larger than what is left; both must still run the completion
// and free the member, not merely stop the clock.
TEST_F(RestCushionTest, TheInstantRestTakesTwoHoursOffAndARestItEmptiesCompletesEvenAtExactlyZero) {
  struct Case {
    double left, after;  // after < 0: completes within a few steps
  };
  for (Case c : {Case{8000, 800}, Case{7200, -1}, Case{100, -1}}) {
    Hire_Massage(0, 1, 10, 20);
    Cushion(0)->Rest_Staff_Massage(0);
    // Replaces the computed rest with a chosen one, so the result does not depend on the level or
    // on owned objects.
    Row(0).Cushion_time = c.left;
    Cushion(0)->Rest_Decrease();
    if (c.after >= 0) {
      EXPECT_DOUBLE_EQ(Row(0).Cushion_time, c.after) << c.left;
      Row(0).Cushion_time = 0.05;  // finish it for the next case
    }
    RunFor(0.5);
    EXPECT_TRUE(Cushion(0)->isEmpty) << c.left;
    EXPECT_EQ(int(Massage(0).Staff_Massage_work), 0) << c.left;
  }
}

// The row names a member but has no time to count down. A countdown that runs only while time is
// above zero would skip such a row and leave the member resting for good.
TEST_F(RestCushionTest, AMemberSavedOnACushionWithNoTimeLeftIsNotStuckThere) {
  Cushion(0)->Rest_Staff_Massage(0);
  Row(0).Cushion_time = 0.0;
  RunFor(0.1);
  EXPECT_TRUE(Cushion(0)->isEmpty);
  EXPECT_EQ(int(Row(0).Cushion_staff), -1);
  EXPECT_EQ(int(Massage(0).Staff_Massage_work), 0);
}

// With the 5 % off the rest is 3420 seconds, so about 2820 remain after 600 away. The tolerance of
// 15 leaves room for time that passes around the restart itself.
TEST_F(RestCushionTest, ARestingMemberOnACushionIsStillThereAfterARestartWithTheTimeAwayTakenOff) {
  Hire_Massage(0, 1, 20, 20);  // 3600 s, 5 % off for the bought cushion
  Cushion(0)->Rest_Staff_Massage(0);
  const double rest = Row(0).Cushion_time;
  Restart_After(600);
  ASSERT_TRUE(Cushion(0));
  EXPECT_FALSE(Cushion(0)->isEmpty);
  EXPECT_EQ(Cushion(0)->Staff_Type, "Massage");
  EXPECT_EQ(int(Massage(0).Staff_Massage_work), 2);
  EXPECT_NEAR(double(Row(0).Cushion_time), rest - 600, 15);

  // The second absence is as long as the original rest, more than what remains, so the rest must
  // be over shortly after the start.
  Restart_After(rest);
  RunFor(0.5);
  EXPECT_TRUE(Cushion(0)->isEmpty);
  EXPECT_EQ(int(Massage(0).Staff_Massage_work), 0);
  EXPECT_EQ(int(Massage(0).Staff_Massage_tired), 0);
}

// A table read again mid-rest (a snapshot taken back, say) gives new rows: the countdown goes on on
// those, for the cushion and its member alike, and leaves the old ones be.
TEST_F(RestCushionTest, ARestGoesOnOnTheRowsOfTablesReadAgainMidRest) {
  // The staff table travels with the kind, so that one loop body can save and restore whichever
  // table the member belongs to.
  struct Case {
    const char* kind;
    SavedTable* staff;
  };
  for (Case c : {Case{"Massage", Json_Staff_Massage::instance}, Case{"Hair", Json_Staff_Hair::instance}}) {
    const bool massage = std::string(c.kind) == "Massage";
    if (massage)
      Cushion(0)->Rest_Staff_Massage(0);
    else
      Cushion(0)->Rest_Staff_Hair(0);
    RunFor(1);
    plat::Json snapshot = plat::Json::object();
    Json_Rest_Cushion::instance->WriteCloud(snapshot);
    c.staff->WriteCloud(snapshot);
    // Held, so that the new rows cannot take the old ones' places.
    const std::shared_ptr<Data_Cushion> old_row = Json_Rest_Cushion::instance->List_Cushions[0];
    const auto old_massage = Json_Staff_Massage::instance->List_Massage_Staff[0];
    const auto old_hair = Json_Staff_Hair::instance->List_Staff_Hair[0];
    ASSERT_TRUE(Json_Rest_Cushion::instance->RestoreFromCloud(snapshot)) << c.kind;
    ASSERT_TRUE(c.staff->RestoreFromCloud(snapshot)) << c.kind;
    // Proves that the restore really replaced the row. If it had been refilled in place, the
    // checks on old and new rows below would compare a row with itself.
    ASSERT_NE(Json_Rest_Cushion::instance->List_Cushions[0], old_row) << c.kind;
    const double left = Row(0).Cushion_time, old_left = old_row->Cushion_time;
    // The ten seconds that follow must fit inside the rest, or it would finish and clear the rows
    // under test.
    ASSERT_GT(left, 10) << c.kind;

    RunFor(10);
    EXPECT_NEAR(double(Row(0).Cushion_time), left - 10, 0.1) << c.kind;
    const double member = massage ? double(Massage(0).Staff_Massage_time) : double(Hair(0).Staff_Hair_time);
    // Compared exactly, since the member's time has to be the cushion's value and not a second
    // countdown that could drift from it.
    EXPECT_EQ(member, double(Row(0).Cushion_time)) << c.kind << ": the new member row follows";
    EXPECT_EQ(double(old_row->Cushion_time), old_left) << c.kind << ": the old row is left be";
    EXPECT_EQ(massage ? double(old_massage->Staff_Massage_time) : double(old_hair->Staff_Hair_time), old_left)
        << c.kind;

    Row(0).Cushion_time = 0.05;  // ends the rest for the next case
    RunFor(0.5);
    ASSERT_TRUE(Cushion(0)->isEmpty) << c.kind;
  }
}

// The two members are recognised by their look constants and sit on different cushions, which is
// why cushion 1 has to be owned first. Grants are observed through the log, relative to a count
// taken beforehand.
TEST_F(RestCushionTest, TheBandReportNeedsBothBandMembersRestingAtOnce) {
  Own_Cushion(1);
  Hire_Massage(0, 1, 10, 20, Data_Rest_Cushion::kBandMassageLook);
  Hire_Hair(0, 1, 10, 20, Data_Rest_Cushion::kBandHairLook);
  const int before = CountLogged("Get_Report 24");
  Cushion(0)->Rest_Staff_Massage(0);
  EXPECT_EQ(CountLogged("Get_Report 24"), before) << "one of them alone";
  Cushion(1)->Rest_Staff_Hair(0);
  EXPECT_EQ(CountLogged("Get_Report 24"), before + 1);
}

// Covers both ways the honor can reach the player: as a pickup from the pool, or straight into the
// user data when there is no pool. The amount is checked as a range, and the same range applies on
// both paths.
TEST_F(RestCushionTest, AHonorDropIsWorthOneToFourAndIsNeverLostWithoutAPickup) {
  Cushion(0)->Drop_Honor();
  bool dropped = false;
  for (plat::GameObject* item : Pooling_Item::instance->List_Item_Honor) {
    auto* honor = item->GetComponent<Data_Honor>();
    // The pool's list also holds items not in use, so inactive ones are passed over.
    if (!item->activeSelf() || !honor) continue;
    dropped = true;
    EXPECT_EQ(honor->id, 0);
    EXPECT_GE(honor->value, 1.0);
    EXPECT_LE(honor->value, 4.0);
  }
  EXPECT_TRUE(dropped);

  const double before = Json_UserData::instance->UserData->UserData_Honor;
  rt.Destroy(Pooling_Item::instance->gameObject());
  // Lets the destruction take effect, so that the pool's instance pointer is null before the
  // second drop.
  RunFor(0.1);
  ASSERT_EQ(Pooling_Item::instance, nullptr);
  Cushion(0)->Drop_Honor();
  const double gained = double(Json_UserData::instance->UserData->UserData_Honor) - before;
  EXPECT_GE(gained, 1.0);
  EXPECT_LE(gained, 4.0);
}

// Leaving may clear the selection only if it still points at the object being left. When the
// pointer has already moved on to something else, an unconditional clear would drop the new
// selection.
TEST_F(RestCushionTest, LeavingACushionOrItsBubbleKeepsWhateverElseIsSelected) {
  Cushion(0)->Rest_Staff_Massage(0);
  plat::GameObject* bubble = Cushion(0)->Speech;
  bubble->SetActive(true);
  for (plat::GameObject* left : {Cushion(0)->gameObject(), bubble}) {
    plat::GameObject* other = Other();
    GameManager::instance->Select_Guest = other;
    left->onPointerExit();
    EXPECT_EQ(GameManager::instance->Select_Guest, other) << left->name;
    GameManager::instance->Select_Guest = left;
    left->onPointerExit();
    EXPECT_EQ(GameManager::instance->Select_Guest, nullptr) << left->name;
  }
}

// A bought cushion is drawn on its child object and leaves its own sprite empty, and an unbought
// one does the reverse. isEmpty means ready to take a member, not just unoccupied, so it is false
// for an unbought cushion.
TEST_F(RestCushionTest, StartUpDrawsBoughtAndUnboughtCushionsFromTheTable) {
  Restart_After(400);
  EXPECT_TRUE(Cushion(0)->isEnable);
  EXPECT_TRUE(Cushion(0)->isEmpty);
  EXPECT_EQ(Cushion(0)->Cushion->sprite, RestManager::instance->Sprite_Cushion[0]);
  EXPECT_TRUE(Cushion(0)->gameObject()->sprite.empty());
  EXPECT_FALSE(Cushion(1)->isEnable);
  EXPECT_FALSE(Cushion(1)->isEmpty) << "an unbought cushion takes no one";
  EXPECT_TRUE(Cushion(1)->Cushion->sprite.empty());
  EXPECT_FALSE(Cushion(1)->gameObject()->sprite.empty());
}

}  // namespace
