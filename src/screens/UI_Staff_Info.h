#pragma once
// One row of the staff popup's massage or hair page: a staff place, either
// offering a hire or showing its member's portrait, name, tiredness, work
// state and, while resting, the rest left (name and time take turns).
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "screens/StaffKind.h"

template <typename Kind>
class StaffRow : public plat::Behaviour {
 public:
  using Staff = typename Kind::Staff;
  using Place = typename Kind::Place;
  static constexpr double kFadeDelaySeconds = 3;
  static constexpr double kFadeSeconds = 1.5;

  std::shared_ptr<Place> Data_Inven;
  plat::GameObject* Staff_Info = nullptr;
  plat::GameObject* Staff_Employee = nullptr;
  plat::GameObject* Staff_Working = nullptr;
  plat::GameObject* Staff_Icon = nullptr;
  plat::GameObject* Staff_Name = nullptr;
  plat::GameObject* Staff_Tired_Gauage = nullptr;
  plat::GameObject* Staff_Rest_Icon = nullptr;
  std::vector<std::string> Staff_Sprites;
  plat::GameObject* Staff_Time_icon = nullptr;
  plat::GameObject* Staff_Time = nullptr;
  int current_num = 0;

  void Start() override { Refresh(); }
  void FixedUpdate() override;

  void Refresh();
  void Get_Data_Inven();
  void Get_StaffData();
  void Get_Status(int num = 0);
  void Open_Staff_Detail();
  void Fade_Time();
  void Fade_Name();

 protected:
  // The table's own record of the bound member, or a blank one for an empty place.
  std::shared_ptr<Staff> record_ = std::make_shared<Staff>();
  void Insert_To_Json();

 private:
  // A redraw ends the alternation it started before, so fades never pile up.
  void Stop_Fades();
  // One half of the alternation: the name to that alpha, the time to the other, then `next`.
  void Fade_Turn(float nameAlpha, void (StaffRow::*next)());
};

class UI_Staff_Massage_Info : public StaffRow<MassageStaffKind> {
 public:
  std::shared_ptr<Data_Staff_Massage>& Staff_Massage = record_;
  void Insert_To_Json_Staff_Massage() { Insert_To_Json(); }
};

class UI_Staff_Hair_Info : public StaffRow<HairStaffKind> {
 public:
  std::shared_ptr<Data_Staff_Hair>& Staff_Hair = record_;
  void Insert_To_Json_Staff_Hair() { Insert_To_Json(); }
};
