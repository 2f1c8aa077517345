/*
 * Covers report grants, where each call advances one report and the call that reaches the maximum
 * grants it. A grant stamps the day, shows a result card and advances an achievement. The tests
 * set a report's row to a known state first, then compare row, card, achievement count and uploads
 * around the calls.
 */
#include "shop/ReportManager.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/popup.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Report.h"
#include "progression/UI_Report_Result.h"
#include "support/GameFixture.h"

namespace {

class ReportGrantTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    reports = ReportManager::instance;
    ASSERT_NE(reports, nullptr);
  }
  Data_Report& Row(int id) { return *Json_Report::instance->List_Report[size_t(id)]; }
  // Clears the granted flag and the day as well as the numbers, since a report already marked as
  // granted would ignore further calls.
  void Prepare(int id, int check, int max) {
    Row(id).Report_Check_num = check;
    Row(id).Report_Max_Num = max;
    Row(id).Report_Get = 0;
    Row(id).Report_Day = std::string();
  }
  // Finds the achievement by its type, not its position. The result is -1 if no row has that type.
  int Counted() {
    for (auto& row : Json_Achievement_Quest::instance->List_Achievement_Quest)
      if (int(row->Achievement_Quest_Type) == ReportManager::kAchievementReports) return row->Achievement_Quest_Count;
    return -1;
  }
  int Uploads() { return backend->CallCount(plat::BackendCall::UpdateUserData); }
  ReportManager* reports = nullptr;
};

TEST_F(ReportGrantTest, AReportIsGrantedOnTheAdvanceThatReachesItsMaximum) {
  struct Case {
    int check, max, calls;
    int afterCheck, get;
  };
  // The last case starts above its maximum, at 5 of 3: one call grants it and brings the number
  // back to 3.
  for (Case c : {Case{0, 1, 1, 1, 1}, Case{0, 3, 2, 2, 0}, Case{0, 3, 3, 3, 1}, Case{5, 3, 1, 3, 1}}) {
    Prepare(10, c.check, c.max);
    for (int i = 0; i < c.calls; ++i) reports->Get_Report(10);
    EXPECT_EQ(int(Row(10).Report_Check_num), c.afterCheck) << c.check << "/" << c.max << " x" << c.calls;
    EXPECT_EQ(int(Row(10).Report_Get), c.get) << c.check << "/" << c.max << " x" << c.calls;
    EXPECT_EQ(Row(10).Report_Day.Get().empty(), c.get == 0);
    // Puts the card away so that the next case starts without one on screen.
    rt.popups().Hide(ReportManager::kResultPopup);
    RunFor(0.1);
  }
}

TEST_F(ReportGrantTest, AGrantedReportChangesNothingAndUploadsNothing) {
  Prepare(11, 0, 1);
  reports->Get_Report(11);
  // Gives the upload from the first grant time to go out before the baseline is taken, or it would
  // be counted against the second call.
  RunFor(0.5);
  int uploads = Uploads(), counted = Counted();
  reports->Get_Report(11);
  RunFor(0.5);
  EXPECT_EQ(Uploads(), uploads);
  EXPECT_EQ(Counted(), counted);
  EXPECT_EQ(int(Row(11).Report_Check_num), 1);
}

// A second grant while the card is open must refill that card instead of stacking another. Once
// the card has been hidden, the next grant has to show one again rather than write to the hidden
// one.
TEST_F(ReportGrantTest, GrantsShareOneOpenCardAndTheLaterOneIsShown) {
  Prepare(2, 0, 1);
  Prepare(3, 0, 1);
  reports->Get_Report(2);
  plat::GameObject* card = GameManager::instance->Cur_Popup_Report;
  ASSERT_NE(card, nullptr);
  reports->Get_Report(3);
  EXPECT_EQ(rt.popups().VisibleNames().size(), 1u);
  EXPECT_EQ(card->GetComponent<UI_Report_Result>()->data_report.get(), &Row(3));

  rt.popups().Hide(ReportManager::kResultPopup);
  RunFor(0.1);
  Prepare(7, 0, 1);
  reports->Get_Report(7);
  EXPECT_TRUE(rt.popups().IsVisible(ReportManager::kResultPopup)) << "a hidden card is not reused";
}

TEST_F(ReportGrantTest, WithoutItsCardAGrantStillCountsTowardTheAchievement) {
  // Takes the popups away, so the grant has no card to show and must not depend on one for its
  // count.
  rt.popups().ClearScene();
  Prepare(12, 0, 1);
  int counted = Counted();
  reports->Get_Report(12);
  EXPECT_EQ(int(Row(12).Report_Get), 1);
  EXPECT_EQ(Counted(), counted + 1);
}

TEST_F(ReportGrantTest, AnIdOutsideTheTableGrantsNothing) {
  int counted = Counted();
  // The size is the first position past the end and -1 the last one before the start, so both
  // bounds are tested at their edge.
  reports->Get_Report(int(Json_Report::instance->List_Report.size()));
  reports->Get_Report(-1);
  EXPECT_EQ(Counted(), counted);
  EXPECT_TRUE(Logged("no report at position -1"));
}

}  // namespace
