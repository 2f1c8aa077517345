/*
 * Covers how ResourcesManager changes a balance and how it writes one out. An update takes an
 * operation and an amount, and for some currencies a flag for quest progress; it changes the
 * amount, the player record and the label together, and the plain variant also saves. Spending
 * more than the balance is refused before anything changes, and a credit stops at the largest
 * 32-bit amount. The label tests need no game and call the static text functions directly, while
 * the rest run on a booted player.
 */
#include "core/ResourcesManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/ScreenControl.h"
#include "platform/log.h"
#include "platform/popup.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_UserData.h"
#include "support/GameFixture.h"

namespace {

TEST(ResourcesHonorLabel, ShowsOneDecimalAtMostAndNothingBelowAHalfTenth) {
  struct Case {
    double honor;
    const char* text;
  };
  // Halves go up, so 0.25 gives .3. A zero before the point is dropped, and so is a zero after it:
  // 1999.96 carries over to 2000 and shows no decimal.
  for (Case c : {Case{0, ""}, Case{0.049, ""}, Case{0.06, ".1"}, Case{0.5, ".5"}, Case{3, "3"}, Case{12.0, "12"},
                 Case{123.46, "123.5"}, Case{0.25, ".3"}, Case{123.45, "123.5"}, Case{1999.96, "2000"}})
    EXPECT_EQ(ResourcesManager::Honor_Text(c.honor), c.text) << c.honor;
}

class ResourcesTest : public GameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootReturningPlayer());
    res = ResourcesManager::instance;
    ASSERT_NE(res, nullptr);
  }
  Data_User& User() { return *Json_UserData::instance->UserData; }
  int AppleAchievement() { return AchievementCount(ResourcesManager::kAchievementApples); }
  ResourcesManager* res = nullptr;
};

// The amount, record and label are right at once; the back-end follows within half a second. After
// + 250 and an unsaved - 50 the record holds start + 200 while the back-end still has start + 250.
TEST_F(ResourcesTest, UpdatesChangeTheAmountTheRecordAndTheLabel) {
  int start = res->Value_Apple;
  EXPECT_TRUE(res->Update_Apple("+", 250, 0));
  EXPECT_EQ(int(res->Value_Apple), start + 250);
  EXPECT_EQ(int(User().UserData_Apple), start + 250);
  EXPECT_EQ(res->Text_Apple->label->text, std::to_string(start + 250));
  EXPECT_EQ(res->Text_Apple->label->fontSize, 28);
  RunFor(0.5);
  EXPECT_EQ(SavedApples(), start + 250);

  EXPECT_TRUE(res->Update_Apple_DontSave("-", 50, 0));
  EXPECT_EQ(int(User().UserData_Apple), start + 200);
  RunFor(0.5);
  EXPECT_EQ(SavedApples(), start + 250) << "the variant without saving leaves the back-end alone";

  // Small balances, so every label shows its amount in full.
  res->Value_Wool = 10;
  res->Value_Churu = 20;
  res->Value_Honor = 30.5;
  EXPECT_TRUE(res->Update_Wool("+", 7));
  EXPECT_TRUE(res->Update_Churu("+", 3, 1));
  EXPECT_TRUE(res->Update_Honor("+", 2.25, 0));
  EXPECT_EQ(int(res->Value_Wool), 17);
  EXPECT_EQ(int(res->Value_Churu), 23);
  EXPECT_DOUBLE_EQ(double(res->Value_Honor), 32.75);
  EXPECT_EQ(int(User().UserData_Wool), 17);
  EXPECT_EQ(int(User().UserData_Churu), 23);
  EXPECT_DOUBLE_EQ(double(User().UserData_Honor), 32.75);
  EXPECT_EQ(res->Text_Wool->label->text, "17");
  EXPECT_EQ(res->Text_Churu->label->text, "23");
  // The label rounds to a tenth, but amount and record keep the full 32.75.
  EXPECT_EQ(res->Text_Honor->label->text, "32.8");
}

TEST_F(ResourcesTest, AnUnknownOperationChangesNothingButStillCountsAndSaves) {
  int start = res->Value_Apple;
  int count = AppleAchievement();
  // True here means that the update was not refused, not that the balance moved: the 40 still
  // counts toward the quest.
  EXPECT_TRUE(res->Update_Apple("*", 40, 1));
  EXPECT_EQ(int(res->Value_Apple), start);
  EXPECT_EQ(AppleAchievement(), count + 40);
}

// Of the two apple updates only the one flagged 1 counts, so 10 and not 20. Honor of 2.75 counts
// as 2, and the flagged churu must not leak into either count.
TEST_F(ResourcesTest, OnlyFlaggedAppleAndHonorChangesCountTowardQuests) {
  const int apples = AppleAchievement();
  const int honor = AchievementCount(ResourcesManager::kAchievementHonor);
  res->Update_Apple("+", 10, 1);
  res->Update_Apple("+", 10, 0);
  res->Update_Churu("+", 10, 1);
  res->Update_Honor("+", 2.75, 1);  // whole points only
  res->Update_Honor("+", 5, 0);
  EXPECT_EQ(AppleAchievement(), apples + 10);
  EXPECT_EQ(AchievementCount(ResourcesManager::kAchievementHonor), honor + 2);
}

TEST_F(ResourcesTest, ASpendLargerThanTheBalanceIsRefusedAndChangesNothing) {
  // Makes sure there is something to spend, so that the refusal and the later spend of the whole
  // balance are both real cases.
  res->Update_Apple("+", 100, 0);
  int apples = res->Value_Apple;
  int count = AppleAchievement();
  plat::Log::Clear();
  // One apple too many, with the quest flag set, so that a refusal coming too late would show in
  // the count as well.
  EXPECT_FALSE(res->Update_Apple("-", apples + 1, 1));
  EXPECT_EQ(int(res->Value_Apple), apples);
  EXPECT_EQ(int(User().UserData_Apple), apples);
  EXPECT_EQ(AppleAchievement(), count);
  EXPECT_TRUE(Logged("Refused"));
  EXPECT_TRUE(res->Update_Apple("-", apples, 0)) << "the whole balance may be spent";
  EXPECT_EQ(int(res->Value_Apple), 0);

  EXPECT_FALSE(res->Update_Wool("-", int(res->Value_Wool) + 1));
  // The variant without saving has to refuse too, and honor is refused even for half a point too
  // much.
  EXPECT_FALSE(res->Update_Churu_DontSave("-", int(res->Value_Churu) + 1, 0));
  double honor = res->Value_Honor;
  EXPECT_FALSE(res->Update_Honor("-", honor + 0.5, 0));
  EXPECT_DOUBLE_EQ(double(res->Value_Honor), honor);
}

TEST_F(ResourcesTest, ACreditPastTheLargestAmountStopsThere) {
  constexpr int kMax = std::numeric_limits<int32_t>::max();
  // Whatever the wool was before, this leaves it at most five below the limit, so the next 100
  // must run past it. Plain 32-bit addition would overflow there.
  res->Update_Wool("+", kMax - 5);
  EXPECT_TRUE(res->Update_Wool("+", 100));
  EXPECT_EQ(int(res->Value_Wool), kMax);
  EXPECT_EQ(int(User().UserData_Wool), kMax);
  EXPECT_EQ(res->Text_Wool->label->text, "2.1B") << "the largest balance is shortened, not shrunk";
}

// The HUD's balances: written out below a million, then tenths of the unit, cut, never rounded up.
TEST(CountText, ShortensLargeBalancesAsIdleGamesDo) {
  // 999999 is the last amount written in full. 4999999 shows 4.9M because rounding up to 5M would
  // promise more than the player has. A zero tenth is left out, and negative amounts keep their
  // sign.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {999999, "999999"},
      {1000000, "1M"},
      {4999999, "4.9M"},
      {4950000, "4.9M"},
      {12345678, "12.3M"},
      {999999999, "999.9M"},
      {1000000000, "1B"},
      {2147483647, "2.1B"},
      {3.2e12, "3.2T"},
      {-4900000, "-4.9M"},
      {-12, "-12"},
  };
  for (const auto& [amount, shown] : cases) EXPECT_EQ(ResourcesManager::Count_Text(amount), shown) << amount;
  EXPECT_EQ(ResourcesManager::Shown_Honor(12.5), "12.5") << "small honor keeps its tenth";
  EXPECT_EQ(ResourcesManager::Shown_Honor(1250000.7), "1.2M");
}

TEST_F(ResourcesTest, TwoMillionApplesAdvanceTheirReportOnlyThroughTheSavingUpdate) {
  int start = res->Value_Apple;
  plat::Log::Clear();
  // Stops one apple short of the threshold whatever the player started with.
  res->Update_Apple("+", ResourcesManager::kReportAppleThreshold - 1 - start, 0);
  EXPECT_FALSE(Logged("Get_Report 39"));
  // This reaches the threshold without a report. Stepping back by one and up again with the saving
  // update then logs it, exactly once.
  res->Update_Apple_DontSave("+", 1, 0);
  EXPECT_FALSE(Logged("Get_Report 39"));
  res->Update_Apple("-", 1, 0);
  res->Update_Apple("+", 1, 0);
  EXPECT_EQ(int(User().UserData_Apple), ResourcesManager::kReportAppleThreshold);
  EXPECT_EQ(CountLogged("Get_Report 39"), 1);
}

TEST_F(ResourcesTest, TheWoolGroupShowsOnlyInTheHairRoom) {
  RunFor(0.1);
  EXPECT_FALSE(res->UI_Wool->activeSelf());
  // Room_Num is set directly, and the group is looked at only after some time has run.
  ScreenControl::instance->Room_Num = 2;
  RunFor(0.1);
  EXPECT_TRUE(res->UI_Wool->activeSelf());
}

TEST_F(ResourcesTest, TheStoreButtonHidesOtherPopupsButStopsAtTheAttendance) {
  // The attendance popup gets an empty builder, since the test only needs it to be visible. The
  // button hides the popup it meets first and leaves the attendance open.
  rt.popups().Register("UI-Popup_Attendance", [](plat::GameObject&) {});
  rt.popups().Show("UI-Popup_NeedInternet");
  rt.popups().Show("UI-Popup_Attendance");
  ASSERT_TRUE(player.Tap("Button_Store"));
  EXPECT_FALSE(rt.popups().IsVisible("UI-Popup_NeedInternet")) << "passed before the attendance";
  EXPECT_TRUE(rt.popups().IsVisible("UI-Popup_Attendance"));
}

}  // namespace
