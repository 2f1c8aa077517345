/*
 * Checks the train's trip: a tap sends it off, time away counts towards its return, and a waiting
 * reward is collected once before it can leave again. The trip's remaining time and the reward
 * kind live in the user data, where 0 means no reward, so they survive the restarts that the tests
 * perform.
 */
#include "shop/Data_Hair_Train.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/ResourcesManager.h"
#include "platform/popup.h"
#include "playerdata/Json_UserData.h"
#include "shop/HairManager.h"
#include "support/GameFixture.h"

namespace {

class HairTrainTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    ASSERT_TRUE(HairManager::instance && HairManager::instance->_Train);
  }
  // Train() and User() look their object up on each call, since a restart may have replaced it.
  Data_Hair_Train* Train() { return HairManager::instance->_Train; }
  Data_User& User() { return *Json_UserData::instance->UserData; }
  void Tap() {
    plat::GameObject* obj = Train()->gameObject();
    ASSERT_TRUE(obj->onPress && obj->onRelease) << "the train takes no taps";
    obj->onPress();
    obj->onRelease();
  }
  void Restart_After(double seconds) {
    Pause(seconds);
    RunFor(1.0);
    ASSERT_TRUE(RunUntilMainStarted());
  }
};

TEST_F(HairTrainTest, ATripOfSixHoursEndsSoonAfterSevenHoursAwayAndItsRewardKindIsDrawnOnce) {
  Tap();
  EXPECT_DOUBLE_EQ(double(User().UserData_TrainAdventure_Time), Data_Hair_Train::kTripSeconds);
  EXPECT_EQ(int(User().UserData_TrainAdventure_Reward), 0);
  EXPECT_FALSE(Train()->gameObject()->onRelease) << "no taps while it leaves";
  // Seven hours cover the six of the trip. The drive back still has to be played, hence the extra
  // run before the reward is read.
  Restart_After(7 * 3600.0);
  RunFor(Data_Hair_Train::kDriveSeconds + 1);
  const int kind = User().UserData_TrainAdventure_Reward;
  EXPECT_GE(kind, 1);
  EXPECT_LE(kind, 3);
  EXPECT_DOUBLE_EQ(double(User().UserData_TrainAdventure_Time), 0.0);
  EXPECT_TRUE(Train()->gameObject()->activeSelf());
  EXPECT_TRUE(Train()->m_Train_Reward->activeSelf());

  // Coming back with a trip time of 0 and a reward waiting must not count as another arrival.
  Restart_After(600);
  RunFor(Data_Hair_Train::kDriveSeconds + 1);
  EXPECT_EQ(int(User().UserData_TrainAdventure_Reward), kind) << "a waiting reward is never drawn again";
  EXPECT_TRUE(Train()->m_Train_Reward->activeSelf());
}

TEST_F(HairTrainTest, AMissingRewardPopupLeavesTheRewardCollectable) {
  // The tap finds no popup to open, so the train has to keep both its reward and its tap handler;
  // dropping either would leave the reward out of reach.
  rt.popups().ClearScene();  // the scene's reward popup taken away
  User().UserData_TrainAdventure_Reward = 2;
  Train()->Train_Arrived();
  Tap();
  EXPECT_TRUE(Train()->gameObject()->onRelease) << "still tappable";
  EXPECT_EQ(int(User().UserData_TrainAdventure_Reward), 2);

  rt.popups().Register(Data_Hair_Train::kRewardPopup, [](plat::GameObject&) {});
  GameManager::instance->Select_Guest = nullptr;  // the first tap left it selected
  Tap();
  EXPECT_TRUE(rt.popups().IsVisible(Data_Hair_Train::kRewardPopup));
  EXPECT_FALSE(Train()->gameObject()->onRelease) << "the popup takes it from here";
}

TEST_F(HairTrainTest, TakingTheRewardCreditsItOnceAndTheTrainIsReadyToLeaveAgain) {
  User().UserData_TrainAdventure_Reward = 1;
  Train()->Train_Arrived();
  const int apples = ResourcesManager::instance->Value_Apple;
  // Stands for the popup's collect button and pays 600 apples. The run after it gives the payment
  // and the train's reset time to finish before they are checked.
  ResourcesManager::instance->Get_TrainAdventure_Reward(0, 600);
  RunFor(5);
  EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), apples + 600);
  EXPECT_EQ(int(User().UserData_TrainAdventure_Reward), 0);
  EXPECT_FALSE(Train()->m_Train_Reward->activeSelf());
  Tap();
  EXPECT_DOUBLE_EQ(double(User().UserData_TrainAdventure_Time), Data_Hair_Train::kTripSeconds);
}

TEST_F(HairTrainTest, ATrainOnItsTripRefusesToLeaveAgain) {
  User().UserData_TrainAdventure_Time = 100.0;
  RunFor(0.1);
  ASSERT_TRUE(Train()->isAction);
  Train()->Action_Train();
  // A second departure would set the time back to the full six hours, far above 100; a refused one
  // lets it go on falling.
  EXPECT_LT(double(User().UserData_TrainAdventure_Time), 100.0);
}

}  // namespace
