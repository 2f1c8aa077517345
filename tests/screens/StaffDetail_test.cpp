/*
 * Drives the staff detail popup through real table rows: a test writes a member's or cushion's
 * fields, opens the detail, and reads back its labels, visible parts and the rest time left.
 * Resting members get a video offer, whose reward is reported straight to the ad manager, so each
 * test decides when the video ends. The grant takes 7200 seconds off the cushion the member rests
 * on, and the tests check which cushion that is and what happens when there is none. The last
 * tests reach the detail from a cushion in the rest room and go on from it to dismissal.
 */
#include <gtest/gtest.h>

#include "playerdata/Json_Tutorial.h"
#include "screens/StaffFixture.h"
#include "services/ToolAdsManager.h"
#include "core/GameManager.h"
#include "core/ScreenControl.h"
#include "shop/RestManager.h"

namespace {

class StaffDetailTest : public StaffFixture {
 protected:
  // Reports a completed video without playing one. What gets credited depends on the offer made
  // before it, so call Rest_Decrease or tap its button first.
  void Video_Watched() { ADManager::instance->Paid(PlacementReward{}, true); }
};

TEST_F(StaffDetailTest, TheDetailShowsTheMembersNameStatsCountAndPrice) {
  struct Case {
    int type, lv;
    double speed;
    std::string nameKey, speedText, price;
  };
  // Types count from 0 and name keys from 01, so type 8 reads Staff_Massage_09_Name. Speed is a
  // fraction shown as a rounded percentage: 0.279 becomes 28%. The expected prices for levels 1, 2
  // and 3 are 50, 300 and 800.
  const Case cases[] = {{8, 1, 0.279, "Staff_Massage_09_Name", "28%", "50"},
                        {9, 2, 0.25, "Staff_Massage_10_Name", "25%", "300"},
                        {0, 3, 0.5, "Staff_Massage_01_Name", "50%", "800"}};
  for (const Case& c : cases) {
    Massage(0).Staff_Massage_type = c.type;
    Massage(0).Staff_Massage_lv = c.lv;
    Massage(0).Staff_Massage_speed = c.speed;
    Massage(0).Staff_Massage_tip = 12;
    Massage(0).Staff_Massage_honor = 7;
    Massage(0).Staff_Massage_training = 3;
    auto* d = Open_Massage_Detail(0);
    ASSERT_TRUE(d);
    EXPECT_EQ(Label_Of(d->Field_Name), Text(c.nameKey));
    EXPECT_EQ(Label_Of(d->Field_01_Value_Text), c.speedText);
    EXPECT_EQ(Label_Of(d->Field_01_Text), Text("Staff_Field_Speed"));
    EXPECT_EQ(Label_Of(d->Field_02_Value_Text), "12");
    EXPECT_EQ(Label_Of(d->Field_03_Value_Text), "7");
    EXPECT_EQ(Label_Of(d->Field_04_Text), Text("Staff_Field_Training") + " 3 / 10");
    EXPECT_EQ(Label_Of(d->Traning_Price_Text), c.price);
    EXPECT_EQ(d->Field_Icon->image->sprite, "Massage_Staff_Portrait_" + std::to_string(c.type));
    EXPECT_TRUE(d->Field_Upgrade->activeSelf());
    EXPECT_TRUE(d->Field_Fired->activeSelf());
    EXPECT_FALSE(d->Field_Rest->activeSelf());
    // Closed between cases so that the next one is read from a newly opened detail.
    rt.popups().Hide(MassageStaffKind::kDetailPopup);
    RunFor(0.05);
  }
}

TEST_F(StaffDetailTest, TheHairDetailShowsMaterialAsItsThirdStat) {
  // Material and honor get different values so that the third line shows which was used: massage
  // staff show honor there, and hair staff must show 3, not 9.
  Hair(0).Staff_Hair_material = 3;
  Hair(0).Staff_Hair_honor = 9;
  auto* d = Open_Hair_Detail(0);
  EXPECT_EQ(Label_Of(d->Field_03_Value_Text), "3");
  EXPECT_EQ(Label_Of(d->Field_Name), Text("Staff_Hair_01_Name"));
}

TEST_F(StaffDetailTest, AStatsIconAndValueFollowItsLabel) {
  auto* d = Open_Massage_Detail(0);
  for (plat::GameObject* line : {d->Field_01_Text, d->Field_02_Text, d->Field_03_Text}) {
    // The left edge of a box centred on its position: one 100 wide at scale 0.5 and x 200 starts
    // at 200 - 25 = 175.
    const float labelLeft = line->position.x - line->label->boxWidth * line->scale.x / 2;
    EXPECT_GT(d->Field_01_Icon->position.x, labelLeft);
  }
  EXPECT_GT(d->Field_01_Value_Text->position.x, d->Field_01_Icon->position.x);
  EXPECT_GT(d->Field_02_Value_Text->position.x, d->Field_02_Icon->position.x);
  EXPECT_EQ(d->Field_03_Value_Text->position.y, d->Field_03_Icon->position.y);
}

TEST_F(StaffDetailTest, ARestingMemberShowsTheRestLeftAndHalfASecondLaterTheVideoOffer) {
  // 3660 seconds is a minute over the hour, so the text still begins with "1h " after the frames
  // run here. Exactly 3600 would soon drop below it.
  Rest_Massage_On(0, 0, 3660);
  GameManager::instance->isTutorial = false;
  Open_Staff_Popup();
  ASSERT_TRUE(ToolAdsManager::instance->isBanner);
  auto* d = UI_Staff_Massage_Detail::Open(0);
  // Only a thirtieth of a second passes, well short of the half second after which the offer
  // appears, so AD_Object must still be hidden.
  RunFor(1.0 / 30);
  EXPECT_TRUE(d->Field_Rest->activeSelf());
  EXPECT_FALSE(d->Field_Fired->activeSelf());
  EXPECT_FALSE(d->Field_Upgrade->activeSelf());
  EXPECT_FALSE(d->Field_04_Text->activeSelf());
  EXPECT_EQ(Label_Of(d->Field_Rest_Time).substr(0, 3), "1h ");
  EXPECT_FALSE(d->AD_Object->activeSelf());
  RunFor(0.5);
  EXPECT_TRUE(d->AD_Object->activeSelf());
  EXPECT_FALSE(ToolAdsManager::instance->isBanner) << "the banner makes way for the video offer";
  rt.popups().Hide(MassageStaffKind::kDetailPopup);
  RunFor(0.05);
  EXPECT_TRUE(ToolAdsManager::instance->isBanner) << "closing the detail asks for the banner again";
}

TEST_F(StaffDetailTest, AWatchedVideoCutsTwoHoursOffTheMembersCushion) {
  struct Case {
    double left, expected;
  };
  // 9000 - 7200 leaves 1800. 5000 is less than the cut, so the rest is set to kFinishSoon and
  // doesn't go negative.
  for (const Case& c : {Case{9000, 1800}, Case{5000, Data_Rest_Cushion::kFinishSoon}}) {
    Rest_Massage_On(0, 0, c.left);
    auto* d = Open_Massage_Detail(0);
    EXPECT_EQ(d->cushion_num, 0);
    RunFor(0.5);  // the video offer shows after half a second
    ASSERT_TRUE(player.Tap(std::string(MassageStaffKind::kDetailPopup) + "/Btn_InstantRest"));
    // Read again just before the grant because the rest counts down while the test runs. This lets
    // the cut be compared to within 1e-6.
    const double before = Row(0).Cushion_time;
    EXPECT_NEAR(before, c.left, 1.0) << "nothing before the video ends";
    Video_Watched();
    EXPECT_NEAR(double(Row(0).Cushion_time), c.expected == Data_Rest_Cushion::kFinishSoon ? c.expected : before - 7200,
                1e-6);
    RunFor(0.05);
    EXPECT_FALSE(Shown(MassageStaffKind::kDetailPopup));
    RunFor(1.0);
  }
}

// The offer has to remember its cushion by itself, since the popup is gone when the video ends.
// 9000 - 7200 gives 1800, and the tolerance covers the short runs in between.
TEST_F(StaffDetailTest, TheGrantCreditsTheOfferedRestEvenWhenTheDetailClosedMeanwhile) {
  Rest_Massage_On(0, 0, 9000);
  Open_Massage_Detail(0)->Rest_Decrease();
  rt.popups().Hide(MassageStaffKind::kDetailPopup);
  RunFor(0.05);
  Video_Watched();
  RunFor(0.05);
  EXPECT_NEAR(double(Row(0).Cushion_time), 1800, 0.5);
}

// Fault: with no cushion of its own found, the instant rest shortened cushion 0, someone else's.
TEST_F(StaffDetailTest, WithNoCushionOfItsOwnTheInstantRestLeavesOtherCushionsAlone) {
  // Cushion 0 belongs to the hair member, while the massage member is marked as resting without
  // being on any cushion. The detail must then report -1, and a grant wrongly applied to cushion 0
  // would show as about 1800.
  Cushion(0)->Rest_Staff_Hair(0);
  Row(0).Cushion_time = 9000;
  Massage(0).Staff_Massage_work = 2;  // resting, but on no cushion the table knows
  Massage(0).Staff_Massage_time = 600;
  auto* d = Open_Massage_Detail(0);
  EXPECT_EQ(d->cushion_num, -1);
  d->Rest_Decrease();
  Video_Watched();
  RunFor(0.05);
  EXPECT_NEAR(double(Row(0).Cushion_time), 9000, 1.0) << "the hair member's rest is untouched";
}

TEST_F(StaffDetailTest, TheFirstInstantRestOfTheTutorialIsFreeAndHairAlwaysNeedsTheVideo) {
  // Marks the lesson as not yet done, which is what makes the next instant rest free.
  for (auto& page : Json_Tutorial::instance->Tutorial_Rest_Instant) page->Tutorial_Get = 0;
  Rest_Massage_On(0, 0, 9000);
  Massage(0).Staff_Massage_training = 4;
  // The address and the training value of 4 are both kept as marks: a record replaced or reset by
  // the closing lines would fail one of the checks below.
  const Data_Staff_Massage* member = &Massage(0);
  Open_Massage_Detail(0)->Rest_Decrease();
  RunFor(0.05);
  EXPECT_NEAR(double(Row(0).Cushion_time), 1800, 0.5) << "no video needed";
  EXPECT_TRUE(Json_Tutorial::IsDone(Json_Tutorial::instance->Tutorial_Rest_Instant));
  // The lesson's closing lines follow; past the tutorial they set nothing up again over the player's own staff.
  EXPECT_TRUE(Logged("Show_Tutorial 150"));
  while (player.Tap("Tutorial_Dialogue/Btn_Next")) RunFor(0.05);
  EXPECT_FALSE(GameManager::instance->isTutorial);
  EXPECT_EQ(&Massage(0), member);
  EXPECT_EQ(int(Massage(0).Staff_Massage_training), 4);

  // The lesson is opened again so that the hair member is tried under the same condition. The rest
  // must stay near 9000 and the wait message must appear.
  for (auto& page : Json_Tutorial::instance->Tutorial_Rest_Instant) page->Tutorial_Get = 0;
  Own_Cushion(1);
  Cushion(1)->Rest_Staff_Hair(0);
  Row(1).Cushion_time = 9000;
  Open_Hair_Detail(0)->Rest_Decrease();
  RunFor(0.05);
  EXPECT_NEAR(double(Row(1).Cushion_time), 9000, 1.0) << "no video ready: the rest goes on";
  EXPECT_TRUE(Said("Ad_Wait_Message")) << Message();
}

TEST_F(StaffDetailTest, TappingAnOccupiedCushionOpensTheDetailOfTheMemberRestingThere) {
  // Member 2 rests on cushion 0, so a detail opened by cushion number instead of by the member
  // resting there would show the wrong one.
  Hire_Massage(2, 1, 15, 20, 4);
  Bind_Massage(2);
  Rest_Massage_On(0, 2, 3000);
  ScreenControl::instance->SwipeToRestroom();
  RunFor(1.0);
  ASSERT_TRUE(player.Tap("Spot_Cushion_0"));
  RunFor(0.05);
  ASSERT_TRUE(UI_Staff_Massage_Detail::instance);
  EXPECT_EQ(UI_Staff_Massage_Detail::instance->staff_num, 2);
  EXPECT_EQ(UI_Staff_Massage_Detail::instance->Field_Icon->image->sprite, "Massage_Staff_Portrait_4");
}

TEST_F(StaffDetailTest, TheDismissButtonRefusesTheOnlyMemberAndBusyOnesAndAsksForAnIdleOne) {
  struct Case {
    int hired, work;
    std::string message;
    bool asks;
  };
  // The first case is idle but has no colleague. The next two have one, but work 1 and work 2 each
  // give a refusal of their own. Only an idle member with a colleague gets the question.
  const Case cases[] = {{1, 0, "Popup_Staff_Dismissal_01", false},
                        {2, 1, "Popup_Staff_Dismissal_04", false},
                        {2, 2, "Popup_Staff_Dismissal_03", false},
                        {2, 0, "", true}};
  // An empty builder is enough, as only the popup's visibility is checked.
  rt.popups().Register(MassageStaffKind::kDismissPopup, [](plat::GameObject&) {});
  for (const Case& c : cases) {
    Massage(1).Staff_Massage_get = c.hired == 2 ? 1 : 0;
    Massage(0).Staff_Massage_work = c.work;
    // Hidden first so that a message left by the case before can't pass for this one's.
    GameManager::instance->Canvas_SystemMessage->SetActive(false);
    Open_Massage_Detail(0)->Staff_Fired();
    RunFor(0.05);
    EXPECT_EQ(Shown(MassageStaffKind::kDismissPopup), c.asks) << c.hired << " " << c.work;
    if (!c.asks) {
      EXPECT_TRUE(Said(c.message)) << Message();
    }
    rt.popups().Hide(MassageStaffKind::kDismissPopup);
    rt.popups().Hide(MassageStaffKind::kDetailPopup);
    RunFor(0.05);
  }
}

}  // namespace
