#pragma once
// A business staff member's detail: the role's stats at this level and the
// next, hiring the role for apples, the level-up timer with its gauge, the
// level-up for apples, and a video that adds two hours to the timer.
#include <memory>
#include <string>
#include <vector>

#include "platform/coroutine.h"
#include "platform/masked.h"
#include "platform/singleton.h"
#include "tables/Json_Staff_Business.h"

class UI_Staff_Business_Detail : public plat::SceneSingleton<UI_Staff_Business_Detail> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Staff_Business_Detail";
  static constexpr int kMaxLv = 20;
  static constexpr double kAdSeconds = 7200;
  static constexpr double kAdDelaySeconds = 0.5;
  static constexpr int kHireReport_Promote = 19;
  static constexpr int kHireReport_Cleaning = 6;
  static constexpr int kAchievementHire = 6;

  // One stat line: its label, value and icon, and the next level's value and icon.
  struct Field_Line {
    plat::GameObject* line = nullptr;  // the whole line
    plat::GameObject* Text = nullptr;
    plat::GameObject* Value_Text = nullptr;
    plat::GameObject* Icon = nullptr;
    plat::GameObject* Next = nullptr;  // the next level's group
    plat::GameObject* Next_Value_Text = nullptr;
    plat::GameObject* Next_Icon = nullptr;
  };

  int staff_num = 0;  // the role's position, set by the opener before the first step
  std::shared_ptr<Data_Staff_Business> data_staff;
  MaskedInt MaxLv = kMaxLv;
  bool TimeOn = false;

  plat::GameObject* Field_Icon = nullptr;
  std::vector<std::string> Sprite_Business;
  plat::GameObject* Business_Icon = nullptr;
  std::vector<std::string> Sprite_Business_Icon;  // one role icon per position
  std::string Sprite_Working_Icon;                // the resting icon
  std::vector<std::string> Sprite_Value_Icon;     // 0 the time icon, 1 the honor icon
  plat::GameObject* Field_Name = nullptr;
  plat::GameObject* Field_Content = nullptr;
  plat::GameObject* Field_01_Text = nullptr;
  plat::GameObject* Field_01_Value_Text = nullptr;  // the level
  Field_Line Field_02, Field_03, Field_04;
  plat::GameObject* Field_Employee = nullptr;
  plat::GameObject* Field_Employee_Price = nullptr;
  plat::GameObject* Field_Upgrade = nullptr;
  plat::GameObject* Field_Upgrade_Price = nullptr;
  plat::GameObject* Field_Upgrade_Gauge = nullptr;
  plat::GameObject* Field_Upgrade_RemainTime = nullptr;
  plat::GameObject* AD_Object = nullptr;

  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override { Hide_Popup(); }

  void Get_Data();
  void Show_Data();
  void TimeCheck();
  void Buy_BusinessStaff();
  void Upgrade_BusiniessStaff();
  void View_Ad();
  void Hide_Popup();
  void Active_AD();
  int Get_BusinessLV() const;

  // The level-up timer's share of the level's time, in single precision; at
  // least 1 once a level-up may be bought. Read from the record, never from a
  // gauge's picture.
  static float Upgrade_Fill(const Data_Staff_Business& staff);
  // The video's grant: two hours on the timer of the role at `position`.
  static void Ad_Complete(int position);
  // "1d 2h 3m 4s " without the parts that are zero.
  static std::string Remain_Text(float seconds);

 private:
  void Show_Lines(int lv, bool next);
  plat::Co Delayed_Active_AD();
  static void Show_Banner(bool shown);
};
