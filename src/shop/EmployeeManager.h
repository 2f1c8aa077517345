#pragma once
// Hiring staff. So far the tutorial's hire and the massage roll it makes; the
// hair roll, the re-pick, the keep of the hire card and its report checks come
// with the hiring screen.
#include <memory>
#include <string>

#include "platform/singleton.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/Json_Staff_Massage_Inven.h"

class EmployeeManager : public plat::SceneSingleton<EmployeeManager> {
 public:
  // While the hire tutorial is pending every massage roll is this newcomer.
  static constexpr int kTutorialLook = 7;
  static constexpr int kTutorialGrade = 0;
  static constexpr int kHonor = 3;
  static constexpr int kGrades = 4;

  std::shared_ptr<Data_Staff_Massage> Employee_Data_Massage;
  std::string staff_class;
  int inven_num = 0;
  std::shared_ptr<::Data_Massage_Inven> Data_Massage_Inven;  // the place a kept candidate is bound to

  // A candidate for staff position `inven_num`, held here until it is kept.
  void EmployeeData_Staff_Massage();
  // The tutorial's fixed hire into staff position 0 and place 0, with no report or achievement.
  void TutorialSkip_Employee();

 private:
  // Writes the candidate into the staff, place and dictionary tables, each saved.
  void Keep_Staff_Massage();
};
