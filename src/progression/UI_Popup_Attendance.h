#pragma once
// The seven-day attendance card. Shown by itself at start while today's
// reward is unclaimed, it stays until the reward is claimed; from the menu it
// is a look at the card that any button closes.
#include <cstdint>
#include <vector>

#include "platform/singleton.h"

class UI_Item_Attendance;

class UI_Popup_Attendance : public plat::SceneSingleton<UI_Popup_Attendance> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Attendance";
  static constexpr const char* kClaimedPref = "GetAttendReward";
  static constexpr int kChuruReward = 50;
  static constexpr int kLastDay = 6;

  std::vector<UI_Item_Attendance*> List_Attend;  // the seven cells, in day order
  int curAttendNum = -1;
  plat::GameObject* Btn_Close = nullptr;       // offered only when the card is a look
  plat::GameObject* Popup_Backdrop = nullptr;  // a tap beside the card closes the look too

  // The day the card counts in: the server's calendar day, the device's before the server answered.
  static int64_t Today();
  // Today's reward was claimed: on the card in the back-end, or on this device.
  static bool Is_Claimed_Today();

  void Check_Attendance();
  void Read_Attendance();
  void Get_Attendance();
  void ShowData_Attendance(int today_mark);
  // The backdrop and close button: they close only the look at the card.
  void Close();

 private:
  // The day's own showing stays until the reward is claimed; a look closes on any tap.
  void Be_Look_Only(bool look);
  bool lookOnly_ = false;
};
