#include <gtest/gtest.h>

#include <algorithm>

#include "playerdata/Json_Store.h"
#include "playerdata/Json_UserData.h"
#include "services/ADManager.h"
#include "support/GameFixture.h"

namespace {

class ADManagerTest : public GameFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(BootToMain()); }
  static int Sent(const std::string& event) {
    const auto& sent = plat::Env::Current().analytics->Sent();
    return int(std::count(sent.begin(), sent.end(), event));
  }
  static void RunBooster(double seconds) {
    Json_Store::instance->List_Data_BoosterPack.front()->Shop_Remaintime = seconds;
  }
};

TEST_F(ADManagerTest, WithNoVideoReadyNothingIsGrantedButTheRequestIsCounted) {
  const int before = AchievementCount(18);
  int grants = 0;
  ADManager::instance->ViewAD(ADType::InstantRest_Massage, [&] { ++grants; });
  RunFor(0.1);
  EXPECT_EQ(grants, 0);
  EXPECT_EQ(Sent("RewardAds_InstantRest"), 0);
  EXPECT_EQ(AchievementCount(18), before + 1);
  EXPECT_TRUE(Logged("No rewarded video is ready"));
}

TEST_F(ADManagerTest, AWatchedVideoGrantsTheNewestRequestOnce) {
  int first = 0, second = 0;
  ADManager::instance->ViewAD(ADType::Facility_Massage, [&] { ++first; });
  ADManager::instance->ViewAD(ADType::Facility_Hair, [&] { ++second; });
  ADManager::instance->Paid(PlacementReward{"", "video", 1}, true);
  ADManager::instance->Paid(PlacementReward{"", "video", 1}, true);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(Logged("Video Reward Placement:  Reward: video Amount: 1"));
  ADManager::instance->ViewAD(ADType::TrainReward, [&] { ++second; });
  ADManager::instance->Paid(PlacementReward{}, false);
  EXPECT_EQ(second, 1);
}

TEST_F(ADManagerTest, TheBoosterPackGrantsAtOnceAndStillSendsTheEvent) {
  ASSERT_FALSE(Json_Store::instance->List_Data_BoosterPack.empty());
  RunBooster(600);
  int grants = 0;
  ADManager::instance->ViewAD(ADType::Repick_Employee, [&] { ++grants; });
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Sent("RewardAds_RepickEmployee"), 1);
  ADManager::instance->ViewAD(ADType::none, [&] { ++grants; });
  EXPECT_EQ(grants, 1);
}

TEST_F(ADManagerTest, TheCounterRewardPaysDoubleAndTheSaleStandAdShortensItsWait) {
  RunBooster(600);
  auto& user = *Json_UserData::instance->UserData;
  user.UserData_Counter_Apple = 3000;
  const int apples = user.UserData_Apple;
  ADManager::instance->ViewAD(ADType::CounterReward);
  RunFor(5);
  EXPECT_EQ(int(user.UserData_Counter_Apple), 0);
  EXPECT_EQ(int(user.UserData_Apple), apples + 6000);

  user.UserData_Hair_Salestand_Cooltime = 3600;
  ADManager::instance->ViewAD(ADType::Open_Salestand);
  EXPECT_DOUBLE_EQ(double(user.UserData_Hair_Salestand_Cooltime), -3600);
}

}  // namespace
