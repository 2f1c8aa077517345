#pragma once
// The main scene's clock: the back-end's time, new days and time away.
#include <cmath>
#include <functional>
#include <string>

#include "platform/backend.h"
#include "platform/datetime.h"
#include "platform/singleton.h"

enum class TimeType { None = -1, DayChange = 0, OfflineTime = 1 };

class TimeManager : public plat::SceneSingleton<TimeManager> {
 public:
  static constexpr double kRestartAfterPauseSeconds = 300;
  static constexpr int kReportDayCount = 30;
  static constexpr int kReportDay30 = 4;
  static constexpr int kAchievementDays = 0;

  bool Change_Day = false;
  std::string prev_login_time;
  double offline_time = 0;
  std::string pause_time;
  // Set once a long pause has decided on a restart: the login time stays at
  // what it was before the pause, so that the restart counts the time away.
  bool restart_pending = false;
  plat::DateTime current_ServerTime;  // unset until the first answer
  TimeType TT = TimeType::None;       // the type last asked for; answers carry their own

  void Start() override { TT = TimeType::None; }

  // Each request keeps its own type, so overlapping requests never act on another's type.
  void GetServerTime(TimeType tt);
  // The same, and `answered` gets the server's time once it is known (not on failure).
  void GetServerTime(TimeType tt, std::function<void(plat::DateTime)> answered);
  void OnGetServerSuccess(TimeType tt, plat::DateTime serverTime);
  void OnError(const plat::BackendError& error);

  void Check_DayChange();
  void Check_OfflineTime();

  std::string GetNowTime();
  int GetNowTime_Hour();
  int GetNowTime_Day();
  // The game keeps its calendar in UTC on every device, so that a day begins
  // at the same moment for the day check, the night guest and the reports.
  static plat::DateTime ConverTimeUTC(plat::DateTime utc) { return utc; }
  static int HourOf(plat::DateTime t);

  // Inline: a countdown on screen asks for them at every step.
  static int GetDay(float t) { return WholeRemainder(t / 86400.0f, 365); }
  static int GetHour(float t) { return WholeRemainder(t / 3600.0f, 24); }
  static int GetMinute(float t) { return WholeRemainder(t / 60.0f, 60); }
  static int GetSecond(float t) { return WholeRemainder(t, 60); }
  static std::string GetMiliSecond(float t);

  void SetPauseTime();
  void CheckPauseTime();

  // A stored login time in the fixed text form; a text that does not read is
  // logged and taken as `fallback`.
  static plat::DateTime ReadLoginTime(const std::string& text, plat::DateTime fallback);

 private:
  // int(fmod(x, n)). fmod is exact and both forms truncate toward zero, so the
  // whole-number remainder gives the same answer wherever x fits an int.
  static int WholeRemainder(float x, int n) {
    if (std::fabs(x) < 2147483648.0f) return int(x) % n;
    return int(std::fmod(x, float(n)));
  }
  std::string NowText() const;
  void Move_Cricket_By_Hour(int hour);
  // The user record's side of the clock.
  std::string RecordLoginTime() const;
  void Store_Login_Time();
  void New_Day_Record();
  void Count_Day_Achievement();
  void Reset_Store_Daily_Counts();
};
