/*
 * Covers splitting seconds into calendar parts, the new-day check, the time spent offline and
 * requests for the server's time. The duration tests need no game; the others boot a returning
 * player. Some hand an answer straight to OnGetServerSuccess to control both dates, others go
 * through the backend and run time until it replies. All of them meet in the stored login stamp,
 * which is compared with the server's time and then rewritten.
 */
#include "core/TimeManager.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "playerdata/Json_UserData.h"
#include "support/GameFixture.h"

namespace {

using plat::DateTime;

TEST(TimeManagerDurations, SplitSecondsIntoCalendarParts) {
  // Each part wraps at the next larger unit: 90000 seconds are 25 hours, which reads as hour 1,
  // and 366 days read as day 1.
  EXPECT_EQ(TimeManager::GetHour(90000), 1);
  EXPECT_EQ(TimeManager::GetMinute(59 * 60 + 59.9f), 59);
  EXPECT_EQ(TimeManager::GetSecond(59.99f), 59);
  EXPECT_EQ(TimeManager::GetDay(366 * 86400.0f), 1);
  EXPECT_EQ(TimeManager::GetMiliSecond(2.25f), ".25");
  EXPECT_EQ(TimeManager::GetMiliSecond(3.0f), ".00");
}

// Parts keep the sign of the time and are cut towards zero, so -61.5 gives minute -1 and second
// -1. The large value is one a float holds exactly: 34722 whole days leave 19456 seconds, which
// are 5 hours, 24 minutes and 16 seconds.
TEST(TimeManagerDurations, NegativeAndHugeTimesSplitLikeTheirRemainder) {
  struct Case {
    float t;
    int day, hour, minute, second;
  } cases[] = {
      {-61.5f, 0, 0, -1, -1},
      {-(2 * 3600.0f + 5 * 60.0f), 0, -2, -5, 0},
      {125.75f, 0, 0, 2, 5},
      // Beyond an int: the seconds still read as the remainder, never as an overflowed cast.
      {3000000256.0f, 34722 % 365, 833333 % 24, 24, 16},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeManager::GetDay(c.t), c.day) << c.t;
    EXPECT_EQ(TimeManager::GetHour(c.t), c.hour) << c.t;
    EXPECT_EQ(TimeManager::GetMinute(c.t), c.minute) << c.t;
    EXPECT_EQ(TimeManager::GetSecond(c.t), c.second) << c.t;
  }
}

class TimeManagerTest : public GameFixture {
 protected:
  // A failed boot is fatal here, so the test body, which dereferences the instances, does not run.
  void SetUp() override { ASSERT_TRUE(BootReturningPlayer()); }
  Data_User& User() { return *Json_UserData::instance->UserData; }
  TimeManager& Time() { return *TimeManager::instance; }
  // The day check as an answer of that server time would run it.
  void AnswerDayChange(const std::string& lastLogin, DateTime now) {
    // The stamp is written as raw text, which lets a test store one that cannot be parsed.
    User().UserData_Login_Time = lastLogin;
    Time().OnGetServerSuccess(TimeType::DayChange, now);
  }
};

TEST_F(TimeManagerTest, ANewDayIsANewCalendarDateNotANewDayOfTheMonth) {
  struct Case {
    const char* last;
    DateTime now;
    bool newDay;
  };
  // One minute across midnight is a new day, and so is the 5th of the next month; almost 24 hours
  // within one date is not.
  const Case cases[] = {
      {"2024-01-31 23:59:00", DateTime::FromCivil(2024, 2, 1, 0, 0, 0), true},
      {"2024-03-05 10:00:00", DateTime::FromCivil(2024, 4, 5, 10, 0, 0), true},
      {"2024-03-05 00:00:00", DateTime::FromCivil(2024, 3, 5, 23, 59, 59), false},
      {"2024-12-31 12:00:00", DateTime::FromCivil(2025, 1, 1, 12, 0, 0), true},
  };
  for (const auto& c : cases) {
    // All rows share one booted game, so the values that a new day changes are put back before
    // each of them.
    User().UserData_D_Day = 5;
    User().UserData_Free_Employee = 1;
    env.prefs->SetInt("GetAttendReward", 1);
    AnswerDayChange(c.last, c.now);
    EXPECT_EQ(Time().Change_Day, c.newDay) << c.last;
    EXPECT_EQ(int(User().UserData_D_Day), c.newDay ? 6 : 5) << c.last;
    EXPECT_EQ(int(User().UserData_Free_Employee), c.newDay ? 0 : 1) << c.last;
    EXPECT_EQ(env.prefs->GetInt("GetAttendReward"), c.newDay ? 0 : 1) << c.last;
    // The stamp is replaced even when no new day was found, so the next check starts from this
    // answer.
    EXPECT_EQ(User().UserData_Login_Time.Get(), c.now.ToString()) << "rewritten in the fixed form";
  }
}

TEST_F(TimeManagerTest, TheThirtiethDayAdvancesItsReportOnce) {
  User().UserData_D_Day = 29;
  plat::Log::Clear();
  // The count goes from 29 to 30 and then to 31. Only the step to 30 may log the report.
  AnswerDayChange("2024-05-01 12:00:00", DateTime::FromCivil(2024, 5, 2, 12));
  AnswerDayChange("2024-05-02 12:00:00", DateTime::FromCivil(2024, 5, 3, 12));
  EXPECT_EQ(int(User().UserData_D_Day), 31);
  EXPECT_EQ(CountLogged("Get_Report 4"), 1);
}

TEST_F(TimeManagerTest, ALoginTimeThatDoesNotReadIsLoggedAndTakenAsNow) {
  plat::Log::Clear();
  User().UserData_D_Day = 5;
  // Read as a date, this stamp would lie one day before the answer and raise the count to 6. Taken
  // as now, it changes nothing and is replaced by a stamp that does read.
  AnswerDayChange("31/01/2024 11:59:00 PM", DateTime::FromCivil(2024, 2, 1, 9));
  EXPECT_TRUE(Logged("does not read"));
  EXPECT_FALSE(Time().Change_Day);
  EXPECT_EQ(int(User().UserData_D_Day), 5);
  EXPECT_EQ(User().UserData_Login_Time.Get(), "2024-02-01 09:00:00");

  User().UserData_Login_Time = std::string("yesterday");
  Time().OnGetServerSuccess(TimeType::OfflineTime, DateTime::FromCivil(2024, 2, 1, 10));
  EXPECT_EQ(Time().offline_time, 0) << "no time away from an unreadable stamp";
}

TEST_F(TimeManagerTest, TheOfflineTimeCountsFromTheLastCheckToTheServersNow) {
  DateTime now = backend->ServerNow();
  User().Set_Login_Time(now.AddSeconds(-3600));
  Time().GetServerTime(TimeType::OfflineTime);
  RunFor(0.5);
  // The tolerance covers the simulated moments that pass before the answer arrives.
  EXPECT_NEAR(Time().offline_time, 3600, 2);

  // The earlier request left about 3600 in offline_time, so the 0 below shows that the value was
  // written anew.
  User().Set_Login_Time(backend->ServerNow().AddSeconds(7200));
  Time().GetServerTime(TimeType::OfflineTime);
  RunFor(0.5);
  EXPECT_EQ(Time().offline_time, 0) << "a stamp in the future gives no negative time away";
}

TEST_F(TimeManagerTest, OverlappingRequestsEachActOnTheirOwnType) {
  backend->SetExtraDelay(1.0, plat::BackendCall::GetTime);
  plat::Log::Clear();
  DateTime answered;
  Time().GetServerTime(TimeType::OfflineTime);
  RunFor(0.6);
  // The second request goes out at 0.6 seconds, before the delayed first answer, and overwrites TT
  // with None. The first answer must therefore act on the type of its own request; going by TT
  // would skip the offline catch-up.
  Time().GetServerTime(TimeType::None, [&](DateTime t) { answered = t; });
  EXPECT_EQ(Time().TT, TimeType::None);
  RunFor(2);
  EXPECT_EQ(CountLogged("Login Time : "), 1) << "the offline catch-up runs exactly once";
  EXPECT_TRUE(answered.IsSet());
  EXPECT_EQ(answered, Time().current_ServerTime);
}

TEST_F(TimeManagerTest, AFailedRequestIsOnlyLogged) {
  backend->FailNext(1, plat::BackendCall::GetTime);
  DateTime before = Time().current_ServerTime;
  bool called = false;
  // The callback is not run on failure, so a caller cannot count on it to end a wait.
  Time().GetServerTime(TimeType::DayChange, [&](DateTime) { called = true; });
  RunFor(0.5);
  EXPECT_TRUE(Logged("injected failure"));
  EXPECT_FALSE(called);
  EXPECT_EQ(Time().current_ServerTime, before);
}

TEST_F(TimeManagerTest, NowFunctionsAnswerFromTheLastKnownTimeAndAskForAFreshOne) {
  Time().current_ServerTime = DateTime::FromCivil(2024, 5, 1, 23, 30);
  // Start-up has already made requests, so the count is compared with this starting value. No time
  // runs between the calls below, which keeps a fresh answer from replacing the stored 23:30.
  int calls = backend->CallCount(plat::BackendCall::GetTime);
  EXPECT_EQ(Time().GetNowTime_Hour(), 23);
  EXPECT_EQ(Time().GetNowTime_Day(), 1);
  EXPECT_EQ(Time().GetNowTime(), "2024-05-01 23:30:00");
  EXPECT_TRUE(Logged("now time : 2024-05-01 23:30:00"));
  EXPECT_EQ(backend->CallCount(plat::BackendCall::GetTime), calls + 3);
}

}  // namespace
