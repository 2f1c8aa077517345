/*
 * Checks one hairdressing chair through a service: how long it lasts, what taps do to it, and how
 * the chair lets the guest go and calls the next. The fixture buys chair 0 and seats a hand-made
 * guest, so no guest has to walk in; Start() begins a service, and RunFor or Complete_Hair() ends
 * it.
 */
#include "shop/Data_Hair_Chair.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameManager.h"
#include "guests/Guest_BehaviourTree.h"
#include "guests/WaitingManager.h"
#include "platform/popup.h"
#include "shop/HairManager.h"
#include "support/GameFixture.h"
#include "tables/Json_Hair_Object.h"
#include "tables/Json_Staff_Hair.h"

namespace {

class HairChairTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    ASSERT_TRUE(HairManager::instance);
    ASSERT_EQ(HairManager::instance->List_Hair_Chair.size(), size_t(HairManager::kChairs));
    // The row is marked owned before the purchase, as the chair takes its state from the table.
    Json_Hair_Object::instance->List_Hair_Chair_01.front()->Hair_get = 1;
    HairManager::instance->Buy_Chair(0);
    chair = HairManager::instance->Chair(0);
    guestObj = rt.CreateObject("Guest");
    guest = guestObj->AddComponent<Guest_BehaviourTree>();
  }
  // A guest sits and wishes this service.
  void SitDown(int service) {
    // Sets by hand the state of an occupied chair. The service is written last, so it replaces any
    // choice made while the chair was being prepared.
    chair->isEmpty = false;
    chair->Guest = guestObj;
    chair->Guest_Size = "Small";
    guest->GS = Guest_State::Hair;
    chair->Prepare_Hair_Cut();
    chair->Behaviour_Skill_Id = service;
  }
  // staffSpeed counts for a cut alone; the machine services take no staff and ignore it.
  void Start(int service, double staffSpeed = 0) {
    SitDown(service);
    if (service == Data_Hair_Chair::kCut) {
      auto staff = std::make_shared<Data_Staff_Hair>();
      staff->Staff_Hair_speed = staffSpeed;
      chair->Working_Hair_Cut(staff);
    } else {
      chair->Working_Hair_PermShampoo();
    }
  }
  void Tap() {
    chair->gameObject()->onPress();
    chair->gameObject()->onRelease();
  }
  Data_Hair_Chair* chair = nullptr;
  plat::GameObject* guestObj = nullptr;
  Guest_BehaviourTree* guest = nullptr;
};

TEST_F(HairChairTest, ACutLastsTwoMinutesLessTheStaffSpeedWithAFloorAndMachinesAlwaysTwoMinutes) {
  struct Case {
    int service;
    double speed;
    float seconds;
  };
  // A cut lasts 120 * (1 - speed): 0.1 gives 108 s and 0.5 gives 60 s. 0.96 would give 4.8 s and
  // 1.5 a negative time, so both are lifted to the floor of 5 s. Services 1 and 2 stay at 120 s.
  const Case cases[] = {{0, 0.1, 108}, {0, 0.5, 60}, {0, 0.96, 5}, {0, 1.5, 5}, {1, 0.9, 120}, {2, 0.9, 120}};
  for (const Case& c : cases) {
    Start(c.service, c.speed);
    EXPECT_FLOAT_EQ(chair->MaxTime, c.seconds) << c.service << " " << c.speed;
    EXPECT_TRUE(chair->isWorking);
    chair->Complete_Hair();
  }
}

TEST_F(HairChairTest, AtTheTimersEndTheChairFreesItselfTellsTheGuestAndCallsOneWaitingGuest) {
  WaitingManager* line = WaitingManager::instance;
  ASSERT_NE(line, nullptr);
  plat::GameObject* waiting = rt.CreateObject("Waiting_Guest");
  // Put at the head of the line, ahead of anyone the running game has queued, so this is the guest
  // the freed chair must call.
  line->List_Waiting.insert(line->List_Waiting.begin(), waiting);
  Start(Data_Hair_Chair::kCut, 0.9);  // 12 s
  RunFor(11.9);
  EXPECT_TRUE(chair->isWorking);
  EXPECT_EQ(chair->Guest, guestObj);
  RunFor(0.2);
  EXPECT_FALSE(chair->isWorking);
  EXPECT_TRUE(chair->isEmpty);
  EXPECT_EQ(chair->Guest, nullptr);
  EXPECT_EQ(chair->InCharge_Staff, nullptr);
  EXPECT_FALSE(chair->Timer->activeSelf());
  EXPECT_NE(guest->GS, Guest_State::Hair) << "the guest was told to pay";
  EXPECT_EQ(std::count(line->List_Waiting.begin(), line->List_Waiting.end(), waiting), 0) << "called in";
}

TEST_F(HairChairTest, AnIdleChairTimesAServiceFromTheStepItStarts) {
  RunFor(1);
  // Started from inside a step, and the chair counts that same step, so one fixed step is already
  // on the clock when Step() returns. An idle chair must therefore notice a service without a
  // delay.
  rt.Schedule(0, [&] { Start(Data_Hair_Chair::kCut, 0.9); });  // 12 s
  rt.Step();
  ASSERT_TRUE(chair->isWorking);
  EXPECT_FLOAT_EQ(chair->curTime, float(plat::Runtime::kFixedStep));
  RunFor(11.9);
  EXPECT_TRUE(chair->isWorking);
  RunFor(0.2);
  EXPECT_FALSE(chair->isWorking);
}

TEST_F(HairChairTest, ATapDoublesTheTimersPaceForTwoAndAHalfSeconds) {
  Start(Data_Hair_Chair::kShampoo);
  Tap();
  EXPECT_TRUE(chair->isReaction);
  RunFor(2.6);
  EXPECT_FALSE(chair->isReaction);
  // 2.5 s at double pace count as 5 s, and the last 0.1 s at normal pace makes 5.1.
  EXPECT_NEAR(chair->curTime, 2.5 * 2 + 0.1, 0.05);
  // Brings the clock to 119.8 of 120 s. The service then ends about 117.5 s after its start in
  // real steps.
  RunFor(120 - 5.1 - 0.2);
  EXPECT_TRUE(chair->isWorking);
  RunFor(0.4);
  EXPECT_FALSE(chair->isWorking) << "2.5 s saved";
}

TEST_F(HairChairTest, OnAPermTheEleventhTapGrantsTheReportOnceAndANewGuestCountsAgain) {
  struct Case {
    int service, taps, grants;
  };
  // The first tap is not counted, so the eleventh brings the count to 10 and grants the report;
  // taps 12 to 14 grant nothing more. A cut counts no taps at all. The third case grants again
  // because the new guest starts from zero.
  for (Case c : {Case{1, 10, 0}, Case{1, 11, 1}, Case{1, 14, 1}, Case{0, 14, 0}}) {
    // The card of an earlier grant is put away, as a player would.
    for (const std::string& name : rt.popups().VisibleNames()) rt.popups().Hide(name);
    const int before = CountLogged("Get_Report 20");
    Start(c.service, 0);
    for (int i = 0; i < c.taps; ++i) Tap();
    EXPECT_EQ(chair->report_count, c.service == 1 ? c.taps - 1 : 0);
    EXPECT_EQ(CountLogged("Get_Report 20") - before, c.grants) << c.service << " x" << c.taps;
    chair->Complete_Hair();
  }
}

TEST_F(HairChairTest, AnUnboughtChairTakesNoGuestAndShowsThePlaceholderWithTheFirstLookBlank) {
  Data_Hair_Chair* unbought = HairManager::instance->Chair(1);
  EXPECT_FALSE(unbought->isEnable);
  // Not empty although nobody sits there: guests look for an empty chair, so this keeps them away
  // until it is bought.
  EXPECT_FALSE(unbought->isEmpty);
  EXPECT_TRUE(unbought->Cut_Table->sprite.empty());
  EXPECT_EQ(unbought->gameObject()->sprite, unbought->Unbought_Sprite);
  // Bought with no look equipped: the first look, and the place's own art stays.
  Json_Hair_Object::instance->List_Hair_Chair_02.front()->Hair_set = 0;
  unbought->Buy_Chair();
  EXPECT_EQ(unbought->Cut_Table->sprite, HairManager::instance->Sprite_Hair_Chair[0]);
  EXPECT_EQ(unbought->gameObject()->sprite, unbought->Unbought_Sprite);
}

TEST_F(HairChairTest, LeavingAChairKeepsAnotherObjectsSelection) {
  Start(Data_Hair_Chair::kPerm);
  plat::GameObject* other = rt.CreateObject("Other");
  GameManager::instance->Select_Guest = other;
  // Leaving may clear the selection just when the chair itself holds it; here another object does.
  chair->gameObject()->onPointerExit();
  EXPECT_EQ(GameManager::instance->Select_Guest, other);
}

}  // namespace
