/*
 * Checks the detail popup of a business role: hiring, levelling up on a timer, and the video that
 * moves the timer on. Tests write the role's row, open the popup for a position in the staff list
 * and then tap or call the level-up directly. The row's timer is the source of truth; the gauge
 * and its label are only drawn from it once a frame, so a step must pass before they are read.
 * Costs, times and honor are compared with the same calculation tables.
 */
#include "screens/UI_Staff_Business_Detail.h"

#include <gtest/gtest.h>

#include "HireFixture.h"
#include "core/ScreenControl.h"
#include "playerdata/Json_Report.h"
#include "services/ADManager.h"
#include "tables/CalcurationBusinessStaff.h"

namespace {

using Calcuration_Data_Business::CalcurationBusinessStaff;
constexpr const char* kDetail = UI_Staff_Business_Detail::kPopup;

class BusinessDetailTest : public HireFixture {
 protected:
  // The detail of the role at `position`, as a staff row opens it.
  UI_Staff_Business_Detail* Open(int position) {
    // The position is set before the first step, so the first frame is drawn for the right role. A
    // popup that cannot be shown gives nullptr.
    plat::GameObject* popup = rt.popups().Show(kDetail);
    auto* detail = popup ? popup->GetComponentInChildren<UI_Staff_Business_Detail>() : nullptr;
    if (detail) detail->staff_num = position;
    rt.Step();
    return detail;
  }
  // The position is the place in the list and differs from the role's own index, which the
  // calculation tables take: position 0 is looked up as 10 in the honor check below.
  static Data_Staff_Business& Role(int position) {
    return *Json_Staff_Business::instance->List_Business_Staff[size_t(position)];
  }
  // Writes the row directly, so nothing is paid and no report is counted.
  static void Hire(int position, int lv, double time) {
    Data_Staff_Business& role = Role(position);
    role.Staff_Business_get = Json_Staff_Business::kHired;
    role.Staff_Business_lv = lv;
    role.Staff_Business_time = time;
  }
  // Depends on the role's present level, so it has to be read after the level is set and again
  // after it changes.
  static double Upgrade_Time(int position) {
    const Data_Staff_Business& role = Role(position);
    return CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(role.index, role.Staff_Business_lv);
  }
  static int Report_Count(int id) { return Json_Report::instance->List_Report[size_t(id)]->Report_Check_num; }
  static std::string Remain(UI_Staff_Business_Detail* d) { return d->Field_Upgrade_RemainTime->label->text; }
  static float Fill(UI_Staff_Business_Detail* d) { return d->Field_Upgrade_Gauge->image->fillAmount; }
};

TEST_F(BusinessDetailTest, HiringARolePaysItsPriceGrantsItsReportAndShowsItsRoom) {
  struct Case {
    int position;
    int report;  // -1 none
    int room;
  };
  // The last role has no report, and its -1 must never reach Report_Count, where the cast to
  // size_t would turn it into a huge index.
  for (Case c : {Case{1, UI_Staff_Business_Detail::kHireReport_Promote, ScreenControl::kMassageRoom},
                 Case{3, UI_Staff_Business_Detail::kHireReport_Cleaning, ScreenControl::kRestRoom},
                 Case{4, -1, ScreenControl::kHairRoom}}) {
    Data_Staff_Business& role = Role(c.position);
    role.Staff_Business_get = 1;
    // The 500 on top make the check exact: whatever the price, 500 must remain.
    Set_Apples(int(role.Staff_Business_buy) + 500);
    const int report = c.report >= 0 ? Report_Count(c.report) : 0;
    UI_Staff_Business_Detail* detail = Open(c.position);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->Field_Employee->activeInHierarchy());
    EXPECT_FALSE(detail->Field_Upgrade->activeInHierarchy());
    ASSERT_TRUE(player.Tap(std::string(kDetail) + "/Btn_Employ"));
    EXPECT_EQ(Apples(), 500) << c.position;
    EXPECT_EQ(int(role.Staff_Business_get), Json_Staff_Business::kHired) << c.position;
    EXPECT_DOUBLE_EQ(double(role.Staff_Business_work_time),
                     CalcurationBusinessStaff::CalcurationBusinessWorkTime(role.index, role.Staff_Business_lv));
    if (c.report >= 0) {
      EXPECT_EQ(Report_Count(c.report), report + 1) << c.position;
    }
    EXPECT_FALSE(Shown(kDetail)) << c.position;
    // The camera's room is read only after a second, once the popup has closed and the move has
    // had time to finish.
    RunFor(1);
    EXPECT_EQ(ScreenControl::instance->Room_Num, c.room) << c.position;
  }
}

TEST_F(BusinessDetailTest, TooFewApplesHireNothing) {
  Data_Staff_Business& role = Role(0);
  role.Staff_Business_get = 1;
  // One apple short is the nearest refusal; the popup must stay open with the row and the apples
  // untouched.
  Set_Apples(int(role.Staff_Business_buy) - 1);
  Open(0);
  ASSERT_TRUE(player.Tap(std::string(kDetail) + "/Btn_Employ"));
  EXPECT_EQ(Banner(), Text("Popup_Apple_Message_00"));
  EXPECT_EQ(int(role.Staff_Business_get), 1);
  EXPECT_EQ(Apples(), int(role.Staff_Business_buy) - 1);
  EXPECT_TRUE(Shown(kDetail));
}

// The level-up reads the timer itself: a gauge picture that lags or was drawn
// full neither blocks nor allows it.
TEST_F(BusinessDetailTest, TheLevelUpFollowsTheTimerNotTheGaugePicture) {
  Hire(2, 5, 0);
  Set_Apples(1'000'000);
  UI_Staff_Business_Detail* detail = Open(2);
  ASSERT_TRUE(detail);
  // Makes the picture claim a full gauge while the timer is at 0. The level-up must still be
  // refused.
  detail->Field_Upgrade_Gauge->image->SetFill(1);
  detail->Upgrade_BusiniessStaff();
  EXPECT_EQ(int(Role(2).Staff_Business_lv), 5);
  EXPECT_EQ(Banner(), Text("Popup_Business_Message_01"));

  // Keeps the two banners apart, so the last check reads the one from the second attempt.
  RunFor(2.5);
  Role(2).Staff_Business_time = Upgrade_Time(2);  // full, the gauge not yet redrawn
  // Taken at level 5 before the call, because the price of the next level applies afterwards.
  const int price = CalcurationBusinessStaff::CalcurationBusinessUpgradePrice(Role(2).index, 5);
  detail->Upgrade_BusiniessStaff();
  EXPECT_EQ(int(Role(2).Staff_Business_lv), 6);
  EXPECT_EQ(double(Role(2).Staff_Business_time), 0.0);
  EXPECT_EQ(Apples(), 1'000'000 - price);
  EXPECT_EQ(Banner(), Text("Popup_Business_Message_00"));
}

TEST_F(BusinessDetailTest, TheGaugeAndItsLabelComeFromTheTimer) {
  Hire(0, 10, 0);
  const double T = Upgrade_Time(0);
  // Leaves 3605 seconds, which reads as 1h 5s. The timer goes on during the steps, so one second
  // less is accepted as well.
  Role(0).Staff_Business_time = T - 3605;
  UI_Staff_Business_Detail* detail = Open(0);
  ASSERT_TRUE(detail);
  rt.Step();
  EXPECT_NEAR(Fill(detail), float((T - 3605) / T), 1e-3);
  EXPECT_TRUE(Remain(detail) == "1h 5s " || Remain(detail) == "1h 4s ") << Remain(detail);
  Role(0).Staff_Business_time = T;
  rt.Step();
  EXPECT_FLOAT_EQ(Fill(detail), 1);
  EXPECT_EQ(Remain(detail), "MAX");
}

TEST_F(BusinessDetailTest, TheRemainingTimeNamesOnlyThePartsAboveZero) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Every part carries a trailing space, also the last one. 90061 is 86400 + 3600 + 60 + 1, one of
  // each unit, and half a second has no whole part, so the text is empty.
  for (Case c :
       {Case{3605, "1h 5s "}, Case{0.5f, ""}, Case{90061, "1d 1h 1m 1s "}, Case{59, "59s "}, Case{3600, "1h "}})
    EXPECT_EQ(UI_Staff_Business_Detail::Remain_Text(c.seconds), c.text) << c.seconds;
}

// Twenty is the last level. Once it is reached the level-up field goes away and the gauge reads
// full, though a level-up normally sets the timer back to 0.
TEST_F(BusinessDetailTest, LevelNineteenToTwentyEndsTheLevelUpAndTheNextValues) {
  Hire(0, 19, 0);
  Role(0).Staff_Business_time = Upgrade_Time(0);
  Set_Apples(10'000'000);
  const double honor = ResourcesManager::instance->Value_Honor;
  UI_Staff_Business_Detail* detail = Open(0);
  ASSERT_TRUE(detail);
  EXPECT_TRUE(detail->Field_02.Next->activeInHierarchy());
  ASSERT_TRUE(player.Tap(std::string(kDetail) + "/Btn_Upgrade"));
  EXPECT_EQ(int(Role(0).Staff_Business_lv), 20);
  // Honor grows by the difference between the two levels, not by the whole value of level 20.
  const int gain = CalcurationBusinessStaff::CalcurationBusinessHonor(10, 20) -
                   CalcurationBusinessStaff::CalcurationBusinessHonor(10, 19);
  EXPECT_DOUBLE_EQ(double(ResourcesManager::instance->Value_Honor), honor + gain);
  rt.Step();
  EXPECT_FALSE(detail->Field_Upgrade->activeInHierarchy());
  EXPECT_FLOAT_EQ(Fill(detail), 1);
  EXPECT_EQ(Remain(detail), "MAX");

  // The next values are checked on a popup opened at level 20, not on the one that was open during
  // the level-up.
  rt.popups().Hide(kDetail);
  RunFor(0.5);
  detail = Open(0);
  ASSERT_TRUE(detail);
  EXPECT_FALSE(detail->Field_02.Next->activeInHierarchy());
  EXPECT_FALSE(detail->Field_Upgrade->activeInHierarchy());
}

TEST_F(BusinessDetailTest, TheVideoAddsTwoHoursToTheRoleItWasOfferedFor) {
  Hire(1, 4, 0);
  // With 100 seconds missing, the grant of 7200 overshoots the full time by 7100. The timer keeps
  // the surplus and is not cut at the maximum.
  Role(1).Staff_Business_time = Upgrade_Time(1) - 100;
  UI_Staff_Business_Detail* detail = Open(1);
  ASSERT_TRUE(detail);
  // The offer appears only after its delay, so the tap has to wait for it.
  RunFor(UI_Staff_Business_Detail::kAdDelaySeconds + 0.1);
  ASSERT_TRUE(detail->AD_Object->activeInHierarchy());
  ASSERT_TRUE(player.Tap(std::string(kDetail) + "/AD_Object"));
  ADManager::instance->Paid(PlacementReward{}, true);
  EXPECT_NEAR(double(Role(1).Staff_Business_time), Upgrade_Time(1) - 100 + 7200, 1);
  EXPECT_FALSE(detail->AD_Object->activeInHierarchy()) << "the timer is full: no more offer";
  EXPECT_GE(UI_Staff_Business_Detail::Upgrade_Fill(Role(1)), 1.0f);

  // Granted after the popup closed, still to the role it was offered for.
  rt.popups().Hide(kDetail);
  RunFor(0.1);
  // An empty timer brings the offer back, and makes the grant show as 7200 exactly.
  Role(1).Staff_Business_time = 0;
  detail = Open(1);
  RunFor(UI_Staff_Business_Detail::kAdDelaySeconds + 0.1);
  ASSERT_TRUE(player.Tap(std::string(kDetail) + "/AD_Object"));
  rt.popups().Hide(kDetail);
  RunFor(0.1);
  // The popup is already hidden, so the reward has to remember its role and cannot ask the popup
  // for it.
  ADManager::instance->Paid(PlacementReward{}, true);
  EXPECT_NEAR(double(Role(1).Staff_Business_time), 7200, 1);
}

}  // namespace
