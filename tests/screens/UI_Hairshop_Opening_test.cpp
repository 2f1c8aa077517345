/*
 * Checks how the hair shop and its sale stand are bought from signs in the room: the shop takes
 * apples and honor, the stand's field takes apples after a question, and watched videos finish its
 * building early. UserData_Hair_Salestand_Open follows the stand through these steps as 0, 1 and
 * 2. SetUp takes an opened shop back to the unbought state, and the tests move forward from there
 * by taps or HairManager calls.
 */
#include "screens/UI_Hairshop_Opening.h"

#include <gtest/gtest.h>

#include "screens/StandScreensFixture.h"
#include "services/ADManager.h"

namespace {

class HairshopOpeningTest : public StandScreensTest {
 protected:
  // The base class leaves shop and stand bought. The flags are cleared before Initialize_HairRoom
  // so that the room is set up from the new values; the stand object is then hidden by hand.
  void SetUp() override {
    StandScreensTest::SetUp();
    User().UserData_Hair_Open = 0;
    User().UserData_Hair_Salestand_Open = 0;
    HairManager::instance->Initialize_HairRoom();
    HairManager::instance->Object_SaleStand->SetActive(false);
  }
  HairManager& Hair() { return *HairManager::instance; }
};

TEST_F(HairshopOpeningTest, TheShopSignOpensTheShopForFiftyThousandApplesAndTwoHundredHonor) {
  struct Case {
    int apples;
    double honor;
    bool opens;
    bool says_apples;
  };
  // The case that opens comes last because the shop stays open afterwards. The first is one apple
  // short, the second 0.1 honor short.
  const Case cases[] = {{49999, 200, false, true}, {50000, 199.9, false, false}, {50000, 200, true, false}};
  for (const Case& c : cases) {
    Set_Apples(c.apples);
    Set_Honor(c.honor);
    Forget_Message();
    ASSERT_TRUE(player.Tap("Hairshop_Buy"));
    RunFor(0.1);
    EXPECT_EQ(int(User().UserData_Hair_Open), c.opens ? 1 : 0) << c.apples << " " << c.honor;
    EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), c.opens ? 0 : c.apples);
    EXPECT_EQ(Message() == Text("Popup_Apple_Message_00"), c.says_apples) << Message();
    if (!c.opens && !c.says_apples) {
      EXPECT_NE(Message().find("200"), std::string::npos) << Message();
    }
    EXPECT_EQ(Hair().Salestand_Buy->activeSelf(), c.opens);
  }
}

TEST_F(HairshopOpeningTest, NoSignActsWhileAPopupIsUp) {
  // More than the price of both kinds, so the popup is what holds the purchase back. The tap
  // itself still counts as delivered.
  Set_Apples(60000);
  Set_Honor(300);
  ASSERT_TRUE(rt.popups().Show("UI-Popup_Menu"));
  RunFor(0.1);
  ASSERT_TRUE(player.Tap("Hairshop_Buy"));
  RunFor(0.1);
  EXPECT_EQ(int(User().UserData_Hair_Open), 0);
}

TEST_F(HairshopOpeningTest, TheFieldIsBuiltForAHundredThousandApplesAndTheQuestionClosesEitherWay) {
  Hair().Cheat_HairOpen();
  User().UserData_Hair_Salestand_Open = 0;
  Hair().Initialize_HairRoom();
  ASSERT_TRUE(Hair().Salestand_Buy->activeSelf());
  // The amount that fails goes first: the sign must still be there for the second pass, which buys
  // and leaves 0 apples.
  for (int apples : {99999, 100000}) {
    Set_Apples(apples);
    ASSERT_TRUE(player.Tap("Salestand_Buy"));
    RunFor(0.1);
    ASSERT_TRUE(Visible(UI_Salestand_Popup_Buy::kPopup));
    ASSERT_TRUE(player.Tap("UI-Popup_Confirm_SalestandBuy/Salestand_Buy"));
    RunFor(0.1);
    EXPECT_FALSE(Visible(UI_Salestand_Popup_Buy::kPopup));
    const bool bought = apples >= 100000;
    EXPECT_EQ(int(User().UserData_Hair_Salestand_Open), bought ? 1 : 0);
    EXPECT_EQ(int(ResourcesManager::instance->Value_Apple), bought ? 0 : apples);
    EXPECT_EQ(Hair().Salestand_Cooltime->activeSelf(), bought);
  }
  EXPECT_NEAR(double(User().UserData_Hair_Salestand_Cooltime), HairManager::kSalestandBuildSeconds, 1);
}

TEST_F(HairshopOpeningTest, FiveWatchedVideosOpenTheStandAndTheirCancelWaitsTwoSeconds) {
  Hair().Cheat_HairOpen();
  User().UserData_Hair_Salestand_Open = 0;
  Hair().Buy_Salestand_Field();
  for (int video = 0; video < 5; ++video) {
    ASSERT_TRUE(player.Tap("Salestand_Cooltime")) << video;
    RunFor(0.1);
    ASSERT_TRUE(Visible(UI_Salestand_Popup_Ad::kPopup));
    if (video == 0) {
      // These taps land about 0.1 and 1.9 s after the popup opens; the one after the loop comes at
      // about 2.3 s, past the limit.
      for (double wait : {0.0, 1.7}) {
        RunFor(wait);
        ASSERT_TRUE(player.Tap("UI-Popup_Confirm_SalestandToAd/Salestand_Cancle"));
        RunFor(0.1);
        EXPECT_TRUE(Visible(UI_Salestand_Popup_Ad::kPopup)) << "its cancel takes no tap in its first two seconds";
      }
      RunFor(0.3);
      ASSERT_TRUE(player.Tap("UI-Popup_Confirm_SalestandToAd/Salestand_Cancle"));
      RunFor(0.1);
      EXPECT_FALSE(Visible(UI_Salestand_Popup_Ad::kPopup));
      ASSERT_TRUE(player.Tap("Salestand_Cooltime"));
      RunFor(0.1);
    }
    ASSERT_TRUE(player.Tap("UI-Popup_Confirm_SalestandToAd/Salestand_ViewAd"));
    // Reports the reward directly, as a watched video would. Reaching the fifth pass needs the
    // countdown still up after four.
    ADManager::instance->Paid(PlacementReward{}, true);
    RunFor(0.1);
    EXPECT_FALSE(Visible(UI_Salestand_Popup_Ad::kPopup)) << video;
  }
  RunFor(0.2);
  EXPECT_EQ(int(User().UserData_Hair_Salestand_Open), 2);
  EXPECT_TRUE(Hair().Object_SaleStand->activeSelf());
  EXPECT_FALSE(Hair().Salestand_Cooltime->activeSelf());
}

}  // namespace
