#pragma once
// The main scene's clock: the back-end's time, new days and time away.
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

  static int GetDay(float t);
  static int GetHour(float t);
  static int GetMinute(float t);
  static int GetSecond(float t);
  static std::string GetMiliSecond(float t);

  void SetPauseTime();
  void CheckPauseTime();

  // A stored login time in the fixed text form; a text that does not read is
  // logged and taken as `fallback`.
  static plat::DateTime ReadLoginTime(const std::string& text, plat::DateTime fallback);

 private:
  std::string NowText() const;
  void Move_Cricket_By_Hour(int hour);
  // The user record's side of the clock.
  std::string RecordLoginTime() const;
  void Store_Login_Time();
  void New_Day_Record();
  void Count_Day_Achievement();
  void Reset_Store_Daily_Counts();
};
