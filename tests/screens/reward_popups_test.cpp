// The counter's and the train's reward popups: what they offer, what a take
// and a watched video pay, and that an unwatched video leaves the reward there.
#include <gtest/gtest.h>

#include "app/common/ShopGrants.h"
#include "core/ResourcesManager.h"
#include "playerdata/Json_UserData.h"
#include "screens/RestScreensFixture.h"
#include "screens/UI_Popup_CounterReward.h"
#include "screens/UI_Popup_Train_Adventure.h"
#include "services/ADManager.h"
#include "shop/Data_Hair_Train.h"
#include "shop/HairManager.h"
#include "tables/Json_Hair_Object.h"

namespace {

constexpr const char* kCounter = "UI-Popup_Confirm_Counter_Apple";
constexpr const char* kTrain = "UI-Popup_Train_Adventure";
constexpr double kShowerSeconds = 12;  // the flying pictures land and credit

// The tests reach the game through its live singletons, so a value set here is the same one the
// popup reads, and a payment is measured as a difference from what was held before.
class RewardPopupsTest : public RestScreensFixture {
 protected:
  Data_User& User() { return *Json_UserData::instance->UserData; }
  ResourcesManager& Resources() { return *ResourcesManager::instance; }
  // An object that is missing or carries no button counts as not interactable, so a true result
  // also proves that the button exists.
  bool Interactable(const std::string& path) {
    plat::GameObject* button = Find(path);
    return button && button->button && button->button->interactable;
  }
  // Answers the ad request directly, with true for a video watched to the end. The reward is left
  // at its defaults because the tests take the amounts from the popup's own stock.
  void Watch_Video_To_The_End() { ADManager::instance->Paid(PlacementReward{}, true); }

  // Old popups are closed first, so the visible one must come from this tap. The stock is written
  // before the tap; a false result means that either the tap or the popup failed.
  bool Open_Counter(int stored) {
    Close_Popups();
    User().UserData_Counter_Apple = stored;
    return player.Tap("Object_Counter") && rt.popups().IsVisible(kCounter);
  }

  Data_Hair_Train* Train() { return HairManager::instance->_Train; }
  // Writes all the rows, not just the first n, so trains owned in an earlier case do not linger.
  // With n = 1 the first row becomes 1 and the rest become 0.
  void Own_Trains(int n) {
    auto& trains = Json_Hair_Object::instance->List_Hair_Train;
    for (size_t i = 0; i < trains.size(); ++i) trains[i]->Hair_get = int(i) < n ? 1 : 0;
  }
  // The reward kind has to be stored before the arrival, since the arrival is what makes the train
  // tappable. A train that is hidden or has no release handler gives false instead of a tap that
  // does nothing.
  bool Open_Train(int kind) {
    Close_Popups();
    User().UserData_TrainAdventure_Reward = kind;
    Train()->Train_Arrived();
    plat::GameObject* train = Train()->gameObject();
    if (!train->activeInHierarchy() || !train->onRelease) return false;
    rt.Tap(train);
    return rt.popups().IsVisible(kTrain);
  }
  // Kind 3, wool, is handled by the default branch.
  int Amount(int kind) {
    switch (kind) {
      case 1: return Resources().Value_Apple;
      case 2: return Resources().Value_Churu;
      default: return Resources().Value_Wool;
    }
  }
};

TEST_F(RewardPopupsTest, TheCounterShowsItsStockAsItGrowsAndPaysItOutOnce) {
  ASSERT_TRUE(Open_Counter(120));
  RunFor(0.1);
  EXPECT_EQ(Find("UI-Popup_Confirm_Counter_Apple/Reward_Amount")->label->text, "+ 120");
  // The stock changes while the popup is open. Both the label and the payment must follow the new
  // 130, not the 120 it was opened with.
  User().UserData_Counter_Apple = 130;
  RunFor(0.1);
  EXPECT_EQ(Find("UI-Popup_Confirm_Counter_Apple/Reward_Amount")->label->text, "+ 130");
  const int apples = Resources().Value_Apple;
  ASSERT_TRUE(player.Tap("UI-Popup_Confirm_Counter_Apple/Btn_Reward"));
  RunFor(kShowerSeconds);
  EXPECT_FALSE(rt.popups().IsVisible(kCounter));
  EXPECT_EQ(int(Resources().Value_Apple), apples + 130);
  EXPECT_EQ(int(User().UserData_Counter_Apple), 0);
}

TEST_F(RewardPopupsTest, AWatchedVideoDoublesTheCountersApples) {
  ASSERT_TRUE(Open_Counter(100));
  const int apples = Resources().Value_Apple;
  ASSERT_TRUE(player.Tap("UI-Popup_Confirm_Counter_Apple/Btn_ADReward"));
  // The answer comes before any time runs. Left unanswered for 0.1 seconds, the request lapses and
  // the buttons come back, as the next test shows.
  Watch_Video_To_The_End();
  RunFor(kShowerSeconds);
  EXPECT_FALSE(rt.popups().IsVisible(kCounter));
  // The doubling is applied to the stock: 100 stored apples pay 200.
  EXPECT_EQ(int(Resources().Value_Apple), apples + 200);
}

TEST_F(RewardPopupsTest, AVideoNotWatchedToTheEndLeavesTheCountersApplesToTake) {
  ASSERT_TRUE(Open_Counter(100));
  const int apples = Resources().Value_Apple;
  ASSERT_TRUE(player.Tap("UI-Popup_Confirm_Counter_Apple/Btn_ADReward"));
  // Has to be checked before time runs, because the hold is released within the next 0.1 seconds.
  EXPECT_FALSE(Interactable("UI-Popup_Confirm_Counter_Apple/Btn_Reward")) << "held while the video is asked for";
  RunFor(0.1);
  EXPECT_TRUE(rt.popups().IsVisible(kCounter));
  EXPECT_TRUE(Interactable("UI-Popup_Confirm_Counter_Apple/Btn_Reward"));
  EXPECT_TRUE(Interactable("UI-Popup_Confirm_Counter_Apple/Btn_ADReward"));
  EXPECT_EQ(int(User().UserData_Counter_Apple), 100);
  ASSERT_TRUE(player.Tap("UI-Popup_Confirm_Counter_Apple/Btn_Reward"));
  RunFor(kShowerSeconds);
  EXPECT_EQ(int(Resources().Value_Apple), apples + 100);
}

// The paid field is the final sum, after any doubling, while the popup's label shows the sum
// before it.
struct TrainCase {
  const char* what;
  int kind, trains;
  double honor;
  bool video;
  int paid;
};

// The honor of 57.9 pins down that the fraction is dropped before multiplying: 2 x 57 x 20 = 2280,
// where rounding up to 58 would give 2320.
const TrainCase kTrainCases[] = {
    {"two trains at 57.9 honor bring 2 x 57 x 20 apples", 1, 2, 57.9, false, 2280},
    {"doubled by a video", 1, 2, 57.9, true, 4560},
    {"one train brings 200 churu", 2, 1, 10, false, 200},
    {"doubled by a video", 2, 1, 10, true, 400},
    {"one train brings 50 wool", 3, 1, 10, false, 50},
    {"doubled by a video", 3, 1, 10, true, 100},
};

class TrainRewardTest : public RewardPopupsTest {
 protected:
  // The train belongs to the hair shop, so the shop is granted first; nullopt means that the grant
  // went through. The wait then outlasts one full drive by a second, so that no test starts with
  // the train still moving.
  void SetUp() override {
    RewardPopupsTest::SetUp();
    ASSERT_EQ(GrantToShop("hair-shop", 0), std::nullopt);
    RunFor(Data_Hair_Train::kDriveSeconds + 1);
  }
};

TEST_F(TrainRewardTest, TheRewardFollowsTheKindTheTrainsAndTheHonorAndAVideoDoublesIt) {
  for (const TrainCase& c : kTrainCases) {
    SCOPED_TRACE(std::string(c.what) + (c.video ? "" : " (taken)"));
    Own_Trains(c.trains);
    User().UserData_Honor = c.honor;
    ASSERT_TRUE(Open_Train(c.kind));
    // A video case still shows the single amount: 4560 paid is offered as "+ 2280".
    EXPECT_EQ(Find("UI-Popup_Train_Adventure/Reward_Amount")->label->text,
              "+ " + std::to_string(c.paid / (c.video ? 2 : 1)));
    // Read anew for each case, since all the cases run in one game and earlier payments stay in
    // the purse.
    const int before = Amount(c.kind);
    if (c.video) {
      ASSERT_TRUE(player.Tap("UI-Popup_Train_Adventure/Btn_ADReward"));
      Watch_Video_To_The_End();
    } else {
      ASSERT_TRUE(player.Tap("UI-Popup_Train_Adventure/Btn_Reward"));
    }
    RunFor(kShowerSeconds);
    EXPECT_FALSE(rt.popups().IsVisible(kTrain));
    EXPECT_EQ(Amount(c.kind), before + c.paid);
    EXPECT_EQ(int(User().UserData_TrainAdventure_Reward), 0);
  }
}

TEST_F(TrainRewardTest, AVideoNotWatchedToTheEndOrAPopupClosedLeavesTheTrainsRewardCollectable) {
  Own_Trains(1);
  ASSERT_TRUE(Open_Train(2));
  const int churu = Resources().Value_Churu;
  ASSERT_TRUE(player.Tap("UI-Popup_Train_Adventure/Btn_ADReward"));
  RunFor(0.1);
  EXPECT_TRUE(Interactable("UI-Popup_Train_Adventure/Btn_Reward"));
  EXPECT_TRUE(Interactable("UI-Popup_Train_Adventure/Btn_ADReward"));

  ASSERT_TRUE(player.Tap("UI-Popup_Train_Adventure/Button_Close"));
  RunFor(0.1);
  EXPECT_FALSE(rt.popups().IsVisible(kTrain));
  // Closing the popup is not a take: the stored kind stays 2, and that is what lets the train
  // offer the reward again.
  EXPECT_EQ(int(User().UserData_TrainAdventure_Reward), 2);
  ASSERT_TRUE(Train()->gameObject()->onRelease) << "the train offers its reward again";
  GameManager::instance->Select_Guest = nullptr;
  rt.Tap(Train()->gameObject());
  ASSERT_TRUE(rt.popups().IsVisible(kTrain));
  ASSERT_TRUE(player.Tap("UI-Popup_Train_Adventure/Btn_Reward"));
  RunFor(kShowerSeconds);
  EXPECT_EQ(int(Resources().Value_Churu), churu + 200);

  // A video's result that comes after the reward was taken pays nothing more.
  Watch_Video_To_The_End();
  // Runs a whole shower again, so that a second payment would have had time to land before the
  // check.
  RunFor(kShowerSeconds);
  EXPECT_EQ(int(Resources().Value_Churu), churu + 200);
}

}  // namespace
