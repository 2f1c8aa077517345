#pragma once
// One row of the staff popup's business page: a role's portrait and name,
// locked, for hire or hired with its working or resting mark, and the mark
// that a level-up is ready. A tap opens the role's detail.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "tables/BusinessRole.h"
#include "tables/Json_Staff_Business.h"

class UI_Staff_Business_Info : public plat::Behaviour {
 public:
  static constexpr const char* kDetailPopup = "UI-Popup_Staff_Business_Detail";
  static constexpr int kWigRole = business_role::IdOf(business_role::kWig);
  static constexpr int kFirstRole = business_role::IdOf(business_role::kCounter),
                       kLastLockedSilentRole = business_role::IdOf(business_role::kCleaning);
  static constexpr float kRestIconScale = 0.5f;
  static constexpr float kLockedShade = 0.5f;

  int current_num = 0;
  std::shared_ptr<Data_Staff_Business> Staff_Business;
  std::vector<std::string> Staff_Sprites;
  plat::GameObject* Staff_Info = nullptr;
  plat::GameObject* Staff_Locked = nullptr;
  plat::GameObject* Staff_Upgrade = nullptr;
  plat::GameObject* Staff_Icon = nullptr;
  plat::GameObject* Staff_Name = nullptr;
  plat::GameObject* Work_Icon = nullptr;
  std::vector<std::string> Work_Sprites;  // one working icon per row
  std::string Work_time_sprite;           // the resting icon

  void Start() override { Refresh(); }
  void FixedUpdate() override { TimeCheck(); }

  void Refresh() {
    Get_StaffData();
    Get_Status();
  }
  void Get_StaffData();
  void Get_Status();
  void TimeCheck();
  void Open_Staff_Detail();
  void Insert_To_Json_Staff_Business();

 private:
  plat::Vec3 iconScale_{};
  bool iconScaleKnown_ = false;
  void Show_Work_Icon(const std::string& sprite, float scale);
};
