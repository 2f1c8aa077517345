#pragma once
// Training a massage or hair staff member: the confirm popup (with its
// "don't ask again" toggle) and the result popup, which applies one training,
// saves it at once and shows the stats before and after.
#include <memory>
#include <string>

#include "platform/object.h"
#include "platform/singleton.h"
#include "screens/StaffKind.h"

// What one training adds, by the member's grade.
struct StaffTrainingGains {
  double speed = 0;
  int tip = 0, hp = 0, material = 0, honor = 0;
};
// The gains drawn for one training of a member of that grade (0 to 3), honor
// left to the kind's formula; every gain is 0 for any other grade.
StaffTrainingGains Draw_Training_Gains(int grade, bool withMaterial);
bool Trainable_Grade(int grade);
// The speed a grade's training cannot pass; negative for a grade without one.
double Training_Speed_Cap(int grade);

template <typename Self, typename Kind>
class StaffTrainingConfirm : public plat::SceneSingleton<Self> {
 public:
  bool toggle = false;                 // on: do not ask again
  plat::GameObject* Toggle = nullptr;  // shows the toggle's state
  void IsToggle();
  void Training_Confirm();
};

template <typename Self, typename Kind>
class StaffTrainingResult : public plat::SceneSingleton<Self> {
 public:
  static constexpr int kReportPayDay = 41;
  static constexpr int kReportTraining = 44;
  static constexpr int kPayDayOdds = 20;

  std::shared_ptr<typename Kind::Staff> data_staff;
  std::shared_ptr<typename Kind::Place> data_inven;
  plat::GameObject* Field_01_Value_Text = nullptr;
  plat::GameObject* Field_01_TrainingValue_Text = nullptr;
  plat::GameObject* Field_02_Value_Text = nullptr;
  plat::GameObject* Field_02_TrainingValue_Text = nullptr;
  plat::GameObject* Field_03_Value_Text = nullptr;
  plat::GameObject* Field_03_TrainingValue_Text = nullptr;

  void ShowData();
  void Confirm();
  void GetReport_PayDay();
  void GetRand_Report_Training();

 protected:
  plat::GameObject* material_before_ = nullptr;
  plat::GameObject* material_after_ = nullptr;

 private:
  void Show_Values(plat::GameObject* speed, plat::GameObject* tip, plat::GameObject* honor,
                   plat::GameObject* material) const;
};

class UI_Staff_Massage_Training : public StaffTrainingConfirm<UI_Staff_Massage_Training, MassageStaffKind> {};
class UI_Staff_Hair_Training : public StaffTrainingConfirm<UI_Staff_Hair_Training, HairStaffKind> {};

class UI_Staff_Massage_Training_Result
    : public StaffTrainingResult<UI_Staff_Massage_Training_Result, MassageStaffKind> {};
class UI_Staff_Hair_Training_Result : public StaffTrainingResult<UI_Staff_Hair_Training_Result, HairStaffKind> {
 public:
  plat::GameObject*& Field_04_Value_Text = material_before_;
  plat::GameObject*& Field_04_TrainingValue_Text = material_after_;
};

template <typename Kind>
struct Staff_Training_Of;
template <>
struct Staff_Training_Of<MassageStaffKind> {
  using confirm = UI_Staff_Massage_Training;
  using result = UI_Staff_Massage_Training_Result;
};
template <>
struct Staff_Training_Of<HairStaffKind> {
  using confirm = UI_Staff_Hair_Training;
  using result = UI_Staff_Hair_Training_Result;
};
