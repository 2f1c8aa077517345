#include <gtest/gtest.h>

#include <vector>

#include "platform/popup.h"
#include "playerdata/Json_UserData.h"
#include "services/TapJoyOfferwall.h"
#include "services/ads_fixture.h"

namespace {

constexpr const char* kReward = TapJoyOfferwall::kRewardPopup;

class OfferwallTest : public AdsFixture {
 protected:
  void Boot(int carriedOver) {
    InstallAds();
    // Stored before the game boots, so the start finds it as an amount left by an earlier run;
    // with 0 the key is not touched.
    if (carriedOver) env.prefs->SetInt(TapJoyOfferwall::kPendingKey, carriedOver);
    ASSERT_TRUE(BootToMain());
    RunFor(3);  // the offerwall connects
  }
  // One visit to the offerwall, with time for its answer to arrive. The apples stay as they are
  // until the reward popup is accepted.
  void Earn(int amount) {
    ads->config().offerwallCredits = amount;
    TapJoyOfferwall::instance->ShowOfferwall();
    RunFor(5);
  }
  static bool RewardShown() {
    for (const auto& name : plat::Runtime::Current().popups().VisibleNames())
      if (name == kReward) return true;
    return false;
  }
  std::string Shown() const {
    plat::GameObject* text = player.Find(std::string(kReward) + "/Text_RewardValue");
    return text && text->label ? text->label->text : std::string("(no popup)");
  }
  static int Apples() { return Json_UserData::instance->UserData->UserData_Apple; }
};

// One row's sums: paid is carriedOver plus all of earned, so 70 waiting and 30 earned pay 100.
struct Earnings {
  const char* name;
  int carriedOver;
  std::vector<int> earned;
  int paid;
};

class OfferwallSumTest : public OfferwallTest, public ::testing::WithParamInterface<Earnings> {};

// Earnings add up and are kept exactly; what was left unpaid last time is paid.
TEST_P(OfferwallSumTest, TheRewardPaysEverythingEarnedAndWaiting) {
  const Earnings& c = GetParam();
  Boot(c.carriedOver);
  EXPECT_EQ(RewardShown(), c.carriedOver > 0);
  for (int amount : c.earned) Earn(amount);
  ASSERT_TRUE(RewardShown());
  EXPECT_EQ(Shown(), std::to_string(c.paid));
  const int apples = Apples();
  ASSERT_TRUE(player.Tap(std::string(kReward) + "/Btn_Accept"));
  RunFor(0.5);
  EXPECT_EQ(Apples(), apples + c.paid);
  // The fallback of -1 tells a stored 0 from a key that is absent.
  EXPECT_EQ(env.prefs->GetInt(TapJoyOfferwall::kPendingKey, -1), 0);
  EXPECT_FALSE(RewardShown());
}

INSTANTIATE_TEST_SUITE_P(Offerwall, OfferwallSumTest,
                         ::testing::Values(Earnings{"OneEarning", 0, {250}, 250},
                                           Earnings{"TwoEarningsBeforeTakingThem", 0, {250, 40}, 290},
                                           Earnings{"ALargeEarning", 0, {100000}, 100000},
                                           Earnings{"LeftFromTheLastRun", 70, {}, 70},
                                           Earnings{"LeftFromTheLastRunThenEarned", 70, {30}, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfferwallTest, ADamagedWaitingAmountPaysNothing) {
  Boot(0);
  env.prefs->SetInt(TapJoyOfferwall::kPendingKey, -500);
  const int apples = Apples();
  TapJoyOfferwall::instance->PayCredits();
  EXPECT_EQ(Apples(), apples);
  EXPECT_TRUE(Logged("read back as -500"));
  // The damaged amount must not eat into later earnings: added to -500, these 40 would give -460.
  Earn(40);
  EXPECT_EQ(Shown(), "40");
}

TEST_F(OfferwallTest, TheOfferOpensTheOffersAndASecondOpeningReusesThePlacement) {
  Boot(0);
  plat::Runtime::Current().popups().Show(TapJoyOfferwall::kOfferPopup);
  ASSERT_TRUE(player.Tap(std::string(TapJoyOfferwall::kOfferPopup) + "/Btn_Open"));
  EXPECT_TRUE(Logged("OPEN OFFERWALL 2"));
  RunFor(5);
  EXPECT_EQ(Shown(), "250");
  TapJoyOfferwall::instance->ShowOfferwall();
  EXPECT_TRUE(Logged("OPEN OFFERWALL 1"));
}

}  // namespace

namespace {
// The balance is asked for again only when a video offer played to its end in the visit.
TEST_F(OfferwallTest, ClosingTheOfferwallAsksForTheBalanceOnlyAfterACompletedVideo) {
  Boot(0);
  // A marker no visit here would write: it survives the first visit and is replaced by 40 in the
  // second.
  env.prefs->SetInt(TapJoyOfferwall::kBalanceKey, -1);
  Earn(0);
  EXPECT_FALSE(TapJoyOfferwall::instance->videoCompleted);
  EXPECT_EQ(env.prefs->GetInt(TapJoyOfferwall::kBalanceKey, 0), -1) << "no video completed: no balance check";
  Earn(40);
  EXPECT_TRUE(TapJoyOfferwall::instance->videoCompleted);
  EXPECT_EQ(env.prefs->GetInt(TapJoyOfferwall::kBalanceKey, 0), 40) << "the balance after the completed video";
}
}  // namespace
