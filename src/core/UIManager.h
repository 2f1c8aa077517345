#pragma once
// The HUD's four buttons (facility, staff, promote, menu), the menu's notice
// point, the shortcut from an empty staff slot to hiring, and the framed
// screenshot of the shop.
#include <string>

#include "platform/coroutine.h"
#include "platform/singleton.h"

class UIManager : public plat::SceneSingleton<UIManager> {
 public:
  static constexpr const char* kWaterparkMessage = "Waterpark Developed Scheduled";
  static constexpr const char* kShareSubject = "Subject goes here";
  // The sentence alone: no page address is configured to link to.
  static constexpr const char* kShareText = "나의 가게가 멋지죠?";
  static constexpr double kHireDelaySeconds = 0.15;
  static constexpr double kCaptureShownSeconds = 2.0;

  // The tab each popup opens on in a room; -1 where it opens on none.
  static int Facility_Tab(int room);
  static int Staff_Tab(int room);

  plat::GameObject* Btn_Facility = nullptr;
  plat::GameObject* Btn_Staff = nullptr;
  plat::GameObject* Btn_Promote = nullptr;
  plat::GameObject* Btn_Menu = nullptr;
  bool Open_Menu = false;
  plat::GameObject* Menu_Point = nullptr;
  bool Dictionary_Notice = false;
  plat::GameObject* CaptureCanvas = nullptr;
  plat::GameObject* CaptureImage = nullptr;

  void FixedUpdate() override;

  void UI_Popup_Facility();
  void UI_Popup_Staff();
  void UI_Promote();
  void UI_Menu_Open();
  void UI_Popup_StaffToEmployee(int inven_num, const std::string& staff_type);
  void UI_Dictionary_Point(bool active);
  void UI_Menu_Point(bool active);
  void UI_Capture();

 private:
  bool Ready() const;
  // Shows the popup on the current room's tab; false when nothing opened.
  bool Open_On_Room_Tab(const std::string& popup);
  plat::Co StaffToEmployee(int inven_num, std::string staff_type);
  plat::Co Capture();
};
