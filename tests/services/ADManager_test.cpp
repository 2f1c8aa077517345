#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameManager.h"
#include "guests/Guest_Special_Spacerabbit.h"
#include "guests/SpecialGuestManager.h"
#include "guests/UI_Minigame_SpaceRabbit.h"
#include "platform/popup.h"
#include "playerdata/Json_Store.h"
#include "playerdata/Json_TextData.h"
#include "playerdata/Json_UserData.h"
#include "services/ADManager.h"
#include "services/ToolAdsManager.h"
#include "services/ads_fixture.h"

namespace {

class ADManagerTest : public AdsFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(BootToMain()); }
  // Counts over everything sent since the start. Where placements share an event name, compare
  // with an earlier count, not with a fixed number.
  static int Sent(const std::string& event) {
    const auto& sent = plat::Env::Current().analytics->Sent();
    return int(std::count(sent.begin(), sent.end(), event));
  }
  // Sets the time left on the first booster pack; the list must not be empty. With time left,
  // ViewAD grants without a video.
  static void RunBooster(double seconds) {
    Json_Store::instance->List_Data_BoosterPack.front()->Shop_Remaintime = seconds;
  }
  // Gives an empty string when the message has no text object or label, so callers can compare
  // without checking for null.
  static std::string SystemMessage() {
    plat::GameObject* text = GameManager::instance->SystemMessage->Find("Text_Message");
    return text && text->label ? text->label->text : std::string();
  }
};

// Only a video watched to the end counts toward the ad-view quests.
TEST_F(ADManagerTest, WithNoVideoReadyNothingIsGrantedNorCounted) {
  const int before = AchievementCount(18);
  int grants = 0;
  ADManager::instance->ViewAD(ADType::InstantRest_Massage, [&] { ++grants; });
  RunFor(0.1);
  EXPECT_EQ(grants, 0);
  EXPECT_EQ(Sent("RewardAds_InstantRest"), 0);
  EXPECT_EQ(AchievementCount(18), before);
  EXPECT_TRUE(Logged("No rewarded video is ready"));
}

TEST_F(ADManagerTest, AWatchedVideoGrantsTheNewestRequestOnce) {
  int first = 0, second = 0;
  // Two requests in a row without an answer: the second replaces the first, whose callback is then
  // dropped for good.
  ADManager::instance->ViewAD(ADType::Facility_Massage, [&] { ++first; });
  ADManager::instance->ViewAD(ADType::Facility_Hair, [&] { ++second; });
  ADManager::instance->Paid(PlacementReward{"", "video", 1}, true);
  // The first answer used up the request, so a repeated one finds nothing to grant and second
  // stays at 1.
  ADManager::instance->Paid(PlacementReward{"", "video", 1}, true);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(Logged("Video Reward Placement:  Reward: video Amount: 1"));
  ADManager::instance->ViewAD(ADType::TrainReward, [&] { ++second; });
  // A result of false pays nothing, even though a request is waiting for it.
  ADManager::instance->Paid(PlacementReward{}, false);
  EXPECT_EQ(second, 1);
}

TEST_F(ADManagerTest, TheBoosterPackGrantsAtOnceAndStillSendsTheEvent) {
  ASSERT_FALSE(Json_Store::instance->List_Data_BoosterPack.empty());
  RunBooster(600);
  int grants = 0;
  ADManager::instance->ViewAD(ADType::Repick_Employee, [&] { ++grants; });
  // Checked with no time run and no call to Paid: the grant happens inside ViewAD itself.
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Sent("RewardAds_RepickEmployee"), 1);
  // The none placement grants nothing, even while the booster pack runs.
  ADManager::instance->ViewAD(ADType::none, [&] { ++grants; });
  EXPECT_EQ(grants, 1);
}

TEST_F(ADManagerTest, TheCounterRewardPaysDoubleAndTheSaleStandAdShortensItsWait) {
  RunBooster(600);
  auto& user = *Json_UserData::instance->UserData;
  user.UserData_Counter_Apple = 3000;
  const int apples = user.UserData_Apple;
  // No callback is passed, because the dispatcher pays this reward itself: 3000 stored apples
  // become 6000.
  ADManager::instance->ViewAD(ADType::CounterReward);
  // The apples are credited over time, so the balance is read after a wait.
  RunFor(5);
  EXPECT_EQ(int(user.UserData_Counter_Apple), 0);
  EXPECT_EQ(int(user.UserData_Apple), apples + 6000);

  user.UserData_Hair_Salestand_Cooltime = 3600;
  ADManager::instance->ViewAD(ADType::Open_Salestand);
  // One ad moves the wait from 3600 to -3600, which is 7200 lower. The value is not held at zero.
  EXPECT_DOUBLE_EQ(double(user.UserData_Hair_Salestand_Cooltime), -3600);
}

// Every placement's grant: the screen's own, or the dispatcher's for the
// counter, the sale stand, boost mode, the promotion, the guard and the space
// rabbit's replay (which take
// no screen callback).
TEST_F(ADManagerTest, EveryPlacementGrantsItsOwnRewardOnce) {
  auto& user = *Json_UserData::instance->UserData;
  // An empty check means that the screen's callback must be called once. A filled one means that
  // the dispatcher grants the reward and the callback must stay unused.
  struct Case {
    ADType type;
    const char* event;
    std::function<void()> before;
    std::function<void()> check;  // for the dispatcher's own grants
  };
  // Read once for the whole table, so no case placed ahead of the counter's may change the apples,
  // or its sum of apples + 6000 will not hold.
  const int apples = user.UserData_Apple;
  // Filled by the before step of the promotion case and read by its check; both lambdas hold it by
  // reference, so it has to outlive the table.
  int report51 = 0;
  const std::vector<Case> cases = {
      {ADType::InstantRest_Massage, "RewardAds_InstantRest", {}, {}},
      {ADType::InstantRest_Hair, "RewardAds_InstantRest", {}, {}},
      {ADType::Repick_Employee, "RewardAds_RepickEmployee", {}, {}},
      {ADType::Facility_Massage, "RewardAds_BuyFacility", {}, {}},
      {ADType::Facility_Hair, "RewardAds_BuyFacility", {}, {}},
      {ADType::Facility_Restroom, "RewardAds_BuyFacility", {}, {}},
      {ADType::CounterReward, "RewardAds_CounterReward", [&] { user.UserData_Counter_Apple = 3000; },
       [&] {
         EXPECT_EQ(int(user.UserData_Counter_Apple), 0);
         EXPECT_EQ(int(user.UserData_Apple), apples + 6000);
       }},
      {ADType::Open_Salestand, "RewardAds_OpenKiosk", [&] { user.UserData_Hair_Salestand_Cooltime = 3600; },
       [&] { EXPECT_DOUBLE_EQ(double(user.UserData_Hair_Salestand_Cooltime), -3600); }},
      {ADType::Learn_Skill_Massage, "RewardAds_LearnSkill_Massage", {}, {}},
      {ADType::Increase_BusinessStaff_UpgradeTime, "RewardAds_BusinessStaff_UpgradeTime", {}, {}},
      {ADType::Store_Apple, "RewardAds_StoreApple", {}, {}},
      {ADType::Store_Wool, "RewardAds_StoreWool", {}, {}},
      {ADType::BoostMode, "RewardAds_BoostMode", [] { GameManager::instance->BoostTime = 0; },
       [] { EXPECT_GT(GameManager::instance->BoostTime, 290); }},
      {ADType::Special_Humanbird, "RewardAds_Special_Humanbird", [&] { report51 = CountLogged("Get_Report 51"); },
       [&] {
         EXPECT_TRUE(SpecialGuestManager::instance->isSpecial_Promote);
         // Compared with the count taken just before the request. The answer is given twice, yet
         // the report may be logged just once more.
         EXPECT_EQ(CountLogged("Get_Report 51"), report51 + 1);
       }},
      {ADType::Special_SpaceRabbit, "RewardAds_Special_SpaceRabbit",
       [] { plat::Runtime::Current().popups().Show(Guest_Special_Spacerabbit::kReplayPopup); },
       [] {
         // No rabbit is visiting: the offer goes and no quiz opens.
         EXPECT_FALSE(plat::Runtime::Current().popups().IsVisible(Guest_Special_Spacerabbit::kReplayPopup));
         EXPECT_FALSE(plat::Runtime::Current().popups().IsVisible(UI_Minigame_SpaceRabbit::kPopup));
       }},
      {ADType::Special_Polibear,
       "RewardAds_Special_Polibear",
       {},
       [] { EXPECT_TRUE(SpecialGuestManager::instance->isSpecial_Polibear); }},
      {ADType::Achievement_Bonus, "RewardAds_AchievementBonus", {}, {}},
      {ADType::TrainReward, "RewardAds_TrainReward", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    if (c.before) c.before();
    // Taken for each case because events are shared: three facility placements all send
    // RewardAds_BuyFacility, so the total keeps growing.
    const int sent = Sent(c.event);
    int grants = 0;
    ADManager::instance->ViewAD(c.type, [&] { ++grants; });
    ADManager::instance->Paid(PlacementReward{}, true);
    // The repeated answer must neither grant again nor send a second event.
    ADManager::instance->Paid(PlacementReward{}, true);
    // Leaves time for grants that finish later. The checks allow for it: the boost time, for
    // example, is only required to be above 290.
    RunFor(3);
    EXPECT_EQ(Sent(c.event), sent + 1);
    if (c.check) {
      EXPECT_EQ(grants, 0);
      c.check();
    } else {
      EXPECT_EQ(grants, 1);
    }
  }
  // Compares the total of all events, so that an event under any name would be noticed for the
  // none placement.
  const size_t events = plat::Env::Current().analytics->Sent().size();
  int grants = 0;
  ADManager::instance->ViewAD(ADType::none, [&] { ++grants; });
  ADManager::instance->Paid(PlacementReward{}, true);
  EXPECT_EQ(grants, 0);
  EXPECT_EQ(plat::Env::Current().analytics->Sent().size(), events);
}

// The ad-mediation stand-in plays the videos: a booted game with real answers.
class AdVideoTest : public ADManagerTest {
 protected:
  void SetUp() override {
    InstallAds();
    ADManagerTest::SetUp();
  }
  // The object that is active while a video is awaited. Each finished request must leave it
  // switched off.
  static plat::GameObject* Loader() { return ToolAdsManager::instance->loaderObject; }
};

TEST_F(AdVideoTest, EachOutcomeOfAVideoIsOneAnswer) {
  struct Case {
    const char* name;
    plat::AdVideoOutcome outcome;
    bool closedByPlayer, granted, waitMessage;
  };
  const Case cases[] = {
      {"completed", plat::AdVideoOutcome::Completed, false, true, false},
      {"skipped", plat::AdVideoOutcome::Skipped, false, false, false},
      {"closed by the player", plat::AdVideoOutcome::Completed, true, false, false},
      {"failed", plat::AdVideoOutcome::Failed, false, false, false},
      {"none ready", plat::AdVideoOutcome::NoneReady, false, false, true},
      {"ended without a reward", plat::AdVideoOutcome::EndedWithoutReward, false, false, false},
  };
  const std::string wait = Json_TextData::instance->GetTextData(ToolAdsManager::kAdWaitKey);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads->config().videoOutcome = c.outcome;
    // Cleared for each case, because the wait message of the "none ready" case would otherwise
    // still stand in the label for the case after it.
    GameManager::instance->SystemMessage->Find("Text_Message")->label->text.clear();
    const int counted = AchievementCount(18);
    const int answers = CountLogged("Quor OnVideoHasFinished");
    int grants = 0;
    ADManager::instance->ViewAD(ADType::Store_Apple, [&] { ++grants; });
    // Here the configured outcome is Completed, so the missing grant can only come from the tap,
    // made one second in while the video still plays.
    if (c.closedByPlayer) {
      RunFor(1);
      ASSERT_TRUE(ads->IsVideoPlaying());
      ASSERT_TRUE(player.Tap("AdStandin_Close"));
    }
    RunFor(5);
    EXPECT_EQ(grants, c.granted ? 1 : 0);
    EXPECT_EQ(AchievementCount(18), counted + (c.granted ? 1 : 0));
    // Failures are answered as well, and exactly once; a request without an answer would keep the
    // loader up and the video in flight.
    EXPECT_EQ(CountLogged("Quor OnVideoHasFinished"), answers + 1);
    EXPECT_FALSE(Loader()->activeSelf());
    EXPECT_FALSE(ToolAdsManager::instance->IsVideoInFlight());
    EXPECT_EQ(player.Find("AdStandin_Canvas"), nullptr);
    // Compares two truth values, so the message must appear when no video is ready and must not
    // appear in the other cases.
    EXPECT_EQ(SystemMessage() == wait, c.waitMessage);
  }
}

TEST_F(AdVideoTest, TheVideoPlaysAsAnOverlayWhileTheLoaderWaits) {
  ADManager::instance->ViewAD(ADType::Store_Wool, [] {});
  EXPECT_TRUE(Loader()->activeSelf());
  RunFor(1.5);
  plat::GameObject* bar = player.Find("AdStandin_Canvas/AdStandin_Progress");
  ASSERT_NE(bar, nullptr);
  // The bounds are wide on purpose of the check: after 1.5 seconds the bar must have moved, but
  // must not be near its end. Three seconds later the overlay is gone.
  EXPECT_GT(bar->image->fillAmount, 0.3f);
  EXPECT_LT(bar->image->fillAmount, 0.8f);
  RunFor(3);
  EXPECT_EQ(player.Find("AdStandin_Canvas"), nullptr);
}

// A second ask while a video plays gets its own answer and leaves the playing
// video's result to the ask it was shown for.
TEST_F(AdVideoTest, AResultGrantsThePlacementItWasAskedForOnce) {
  int facility = 0, train = 0;
  ADManager::instance->ViewAD(ADType::Facility_Hair, [&] { ++facility; });
  RunFor(1);
  ASSERT_TRUE(ads->IsVideoPlaying());
  ADManager::instance->ViewAD(ADType::TrainReward, [&] { ++train; });
  // The newest request owns the placement now, although the video on screen was started for the
  // earlier one.
  EXPECT_EQ(ADManager::instance->AD_Placement, ADType::TrainReward);
  RunFor(5);
  // The playing video pays the request it was shown for, and the event sent is that one's too.
  EXPECT_EQ(facility, 1);
  EXPECT_EQ(train, 0);
  EXPECT_EQ(Sent("RewardAds_BuyFacility"), 1);
  EXPECT_EQ(Sent("RewardAds_TrainReward"), 0);
  // A result that comes without its request completes only the newest ask,
  // which was not watched, and only once; the watched one is never granted again.
  ADManager::instance->Paid(PlacementReward{}, true);
  RunFor(1);
  EXPECT_EQ(facility, 1);
  EXPECT_EQ(train, 1);
  ADManager::instance->Paid(PlacementReward{}, true);
  EXPECT_EQ(train, 1);
}

TEST_F(AdVideoTest, TheBoosterPackSkipsTheVideo) {
  RunBooster(600);
  const int counted = AchievementCount(18);
  int grants = 0;
  ADManager::instance->ViewAD(ADType::Achievement_Bonus, [&] { ++grants; });
  EXPECT_EQ(grants, 1);
  RunFor(0.5);
  EXPECT_FALSE(ads->IsVideoPlaying());
  EXPECT_FALSE(Loader()->activeSelf());
  EXPECT_EQ(Sent("RewardAds_AchievementBonus"), 1);
  // No video was watched, so the quest count stays where it was although the reward was granted.
  EXPECT_EQ(AchievementCount(18), counted);
  // Waits as long as a video would take, to show that no second grant follows.
  RunFor(5);
  EXPECT_EQ(grants, 1);
}

// The facade with no wrapper still answers, so no ask is left waiting.
TEST_F(AdVideoTest, WithNoWrapperTheRequestIsAnsweredAtOnce) {
  // Taken away after the boot, so the facade has to cope with a null wrapper at the time of the
  // request.
  ToolAdsManager::instance->_adsManager = nullptr;
  int grants = 0;
  ADManager::instance->ViewAD(ADType::Store_Apple, [&] { ++grants; });
  // Checked before any time runs: the request must be closed inside the call, with the loader down
  // and the wait message shown.
  EXPECT_FALSE(ToolAdsManager::instance->IsVideoInFlight());
  EXPECT_FALSE(Loader()->activeSelf());
  EXPECT_EQ(SystemMessage(), Json_TextData::instance->GetTextData(ToolAdsManager::kAdWaitKey));
  RunFor(5);
  EXPECT_EQ(grants, 0);
}

}  // namespace
