/*
 * Turns the back-end's time into day changes, time away and a stored login time. GetServerTime
 * sends a request, and OnGetServerSuccess takes the answer, keeps the previous login text and runs
 * the day check or the offline check. The offline check runs the day check first, which may
 * overwrite the stored login time, so both work from the copy in prev_login_time. Pauses are
 * measured apart from this, on the device's clock.
 */
#include "core/TimeManager.h"

#include <cmath>
#include <cstdio>

#include "core/GameManager.h"
#include "guests/Guest_Special_Cricket.h"
#include "guests/Pooling_Guest.h"
#include "platform/env.h"
#include "platform/log.h"
#include "playerdata/Json_Achievement_Quest.h"
#include "playerdata/Json_Store.h"
#include "playerdata/Json_Tutorial.h"
#include "playerdata/Json_UserData.h"
#include "progression/QuestManager.h"
#include "services/ToolAdsManager.h"
#include "shop/ReportManager.h"

void TimeManager::GetServerTime(TimeType tt) { GetServerTime(tt, nullptr); }

void TimeManager::GetServerTime(TimeType tt, std::function<void(plat::DateTime)> answered) {
  TT = tt;
  auto& env = plat::Env::Current();
  // Without a back-end neither `answered` nor OnError is called.
  if (!env.backend) return;
  env.backend->GetTime(Guard([this, tt, answered](plat::DateTime serverTime) {
                         // Runs before `answered`, so the callback already finds the new server
                         // time and the results of the checks.
                         OnGetServerSuccess(tt, serverTime);
                         if (answered) answered(serverTime);
                       }),
                       Guard([this](const plat::BackendError& e) { OnError(e); }));
}

void TimeManager::OnGetServerSuccess(TimeType tt, plat::DateTime serverTime) {
  current_ServerTime = serverTime;
  // A plain question for the time stops here: it refreshes the clock but leaves the login time and
  // the day alone.
  if (tt == TimeType::None) return;
  // Must be copied before the checks, because Check_DayChange stores the new login time over the
  // old one.
  prev_login_time = RecordLoginTime();
  if (tt == TimeType::OfflineTime)
    Check_OfflineTime();
  else
    Check_DayChange();
}

void TimeManager::OnError(const plat::BackendError& error) { plat::Log::Error(error.GenerateErrorReport()); }

plat::DateTime TimeManager::ReadLoginTime(const std::string& text, plat::DateTime fallback) {
  if (auto t = plat::DateTime::Parse(text)) return *t;
  plat::Log::Error("Login time \"" + text + "\" does not read; it is taken as now");
  return fallback;
}

void TimeManager::Check_DayChange() {
  Change_Day = false;
  plat::DateTime now = ConverTimeUTC(current_ServerTime);
  // The fallback is the server's time itself, so an unreadable login time gives two equal days and
  // no new day.
  plat::DateTime last = ConverTimeUTC(ReadLoginTime(prev_login_time, current_ServerTime));
  plat::Log::Info("Login Time : " + now.ToString());

  // Compares calendar days, not 24 hours: from 23:59 to 00:01 is a new day. A longer absence is
  // handled as one change, so ten days away still add 1 to UserData_D_Day.
  if (last.DayNumber() != now.DayNumber()) {
    Change_Day = true;
    plat::Env::Current().prefs->SetInt("GetAttendReward", 0);
    New_Day_Record();
  }

  if (QuestManager::instance) QuestManager::instance->Accept_DailyQuest(0);
  // Comes after New_Day_Record, so the save made here also takes in the user fields changed for
  // the new day.
  Store_Login_Time();
  Move_Cricket_By_Hour(HourOf(now));
}

void TimeManager::Move_Cricket_By_Hour(int hour) {
  // Day runs from 6:00 to 17:59. By day a cricket that is present is sent away once the game is
  // initialised; by night one is spawned if none is here and the tutorial is complete.
  bool day = hour >= 6 && hour <= 17;
  bool cricketHere = Pooling_Guest::instance && Pooling_Guest::instance->Check_Active_Cricket();
  if (day) {
    if (cricketHere && Guest_Special_Cricket::instance && GameManager::instance &&
        GameManager::instance->isGameInitialize)
      Guest_Special_Cricket::instance->Exit_Special_Guest();
  } else if (!cricketHere && GameManager::instance && Json_Tutorial::instance &&
             Json_Tutorial::IsDone(Json_Tutorial::instance->Tutorial_Complete)) {
    GameManager::instance->Spawn_Guest_Cricket();
  }
}

void TimeManager::Check_OfflineTime() {
  Check_DayChange();
  plat::DateTime last = ReadLoginTime(prev_login_time, current_ServerTime);
  offline_time = ConverTimeUTC(current_ServerTime).SecondsSince(ConverTimeUTC(last));
  if (offline_time < 0) {
    // A server clock behind the stored time must not wind countdowns back.
    plat::Log::Error("Server time is before the last login time; no time away is counted");
    offline_time = 0;
  }
  // Comes last, when offline_time is final and no longer negative.
  if (GameManager::instance) GameManager::instance->Check_OfflineTime();
}

std::string TimeManager::NowText() const {
  return current_ServerTime.IsSet() ? ConverTimeUTC(current_ServerTime).ToString() : plat::kUnsetDateText;
}

std::string TimeManager::GetNowTime() {
  // The answer arrives through a callback, so the text comes from the latest answer received so
  // far; before the first one it is kUnsetDateText.
  GetServerTime(TimeType::None);
  std::string text = NowText();
  plat::Log::Info("now time : " + text);
  return text;
}

// Takes off the whole days and counts the full hours left: 45000 seconds into a day gives 12.
int TimeManager::HourOf(plat::DateTime t) { return int((t.seconds - t.DayNumber() * 86400) / 3600); }

int TimeManager::GetNowTime_Hour() {
  GetServerTime(TimeType::None);
  return HourOf(ConverTimeUTC(current_ServerTime));
}

int TimeManager::GetNowTime_Day() {
  GetServerTime(TimeType::None);
  return ConverTimeUTC(current_ServerTime).Day();
}


std::string TimeManager::GetMiliSecond(float t) {
  char buf[32];
  // Keeps the sign and two decimals but drops the leading zero: 3.25 becomes ".25" and -3.25
  // becomes "-.25".
  std::snprintf(buf, sizeof buf, "%.2f", double(std::fmod(t, 1.0f)));
  std::string text = buf;
  if (text.rfind("0.", 0) == 0)
    text.erase(0, 1);
  else if (text.rfind("-0.", 0) == 0)
    text.erase(1, 1);
  return text;
}

void TimeManager::SetPauseTime() {
  // CheckPauseTime reads this text back and compares it with the same device clock, so the length
  // of a pause does not depend on the back-end.
  pause_time = plat::Env::Current().device.Now().ToString();
  if (GameManager::instance) GameManager::instance->GameDataSave();
}

void TimeManager::CheckPauseTime() {
  auto paused = plat::DateTime::Parse(pause_time);
  if (!paused) {
    plat::Log::Error("Pause time \"" + pause_time + "\" does not read; the game carries on");
    return;
  }
  double away = plat::Env::Current().device.Now().SecondsSince(*paused);
  // Exactly 300 seconds already counts as a long pause; 299 lets the game carry on.
  if (away >= kRestartAfterPauseSeconds) {
    // Set before the save, so that from here on Store_Login_Time refuses to write.
    restart_pending = true;
    if (ToolAdsManager::instance) ToolAdsManager::instance->ShowBannerAd(false);
    if (GameManager::instance) GameManager::instance->GameDataSaveWithRestart();
    plat::Log::Info("Pause Over");
  } else {
    plat::Log::Info("Pause End");
  }
}

std::string TimeManager::RecordLoginTime() const {
  auto* user = Json_UserData::instance;
  return user && user->UserData ? user->UserData->UserData_Login_Time.Get() : std::string();
}

void TimeManager::Store_Login_Time() {
  auto* user = Json_UserData::instance;
  if (!user || !user->UserData || restart_pending) return;
  user->UserData->Set_Login_Time(current_ServerTime);
  user->Save_Json_UserData();
}

void TimeManager::New_Day_Record() {
  auto* user = Json_UserData::instance;
  if (!user || !user->UserData) return;
  user->UserData->UserData_D_Day += 1;
  Count_Day_Achievement();
  // Tests for equality, so the report comes on the day the count reaches 30 and not on later days.
  if (int(user->UserData->UserData_D_Day) == kReportDayCount && ReportManager::instance)
    ReportManager::instance->Get_Report(kReportDay30);
  Reset_Store_Daily_Counts();
  user->UserData->UserData_Free_Employee = 0;
}

void TimeManager::Count_Day_Achievement() {
  if (Json_Achievement_Quest::instance) Json_Achievement_Quest::instance->Count_Achievement(kAchievementDays, 1);
}
void TimeManager::Reset_Store_Daily_Counts() {
  auto* store = Json_Store::instance;
  if (!store) return;
  // Clears the purchase counts of rows 0 and 4 in both lists; a list too short to have a row skips
  // it.
  for (auto* list : {&store->List_Data_Store_Apple, &store->List_Data_Store_Wool})
    for (size_t row : {size_t(0), size_t(4)})
      if (row < list->size()) (*list)[row]->Shop_Buy_Count = 0;
}
