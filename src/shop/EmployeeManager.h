#pragma once
// Hiring staff: a candidate of a random look and grade is rolled for the
// hiring screen's card, may be rolled again, and is written into the staff,
// place and dictionary tables once accepted.
#include <memory>
#include <string>

#include "platform/singleton.h"
#include "tables/Json_Staff_Massage.h"
#include "tables/Json_Staff_Hair.h"
#include "tables/Json_Staff_Hair_Inven.h"
#include "tables/Json_Staff_Massage_Inven.h"

class EmployeeManager : public plat::SceneSingleton<EmployeeManager> {
 public:
  // While the hire tutorial is pending every massage roll is this newcomer.
  static constexpr int kTutorialLook = 7;
  static constexpr int kTutorialGrade = 0;
  static constexpr int kHonor = 3;
  static constexpr int kGrades = 4;
  static constexpr int kMaterial = 1;
  static constexpr int kAchievementHire = 6;
  static constexpr int kReportTenStaff = 14;
  static constexpr int kStaffForReport = 10;
  static constexpr int kReportTwin = 27;
  static constexpr size_t kTwinRow = 11;

  std::shared_ptr<Data_Staff_Massage> Employee_Data_Massage;
  std::string staff_class;
  int inven_num = 0;
  std::shared_ptr<Data_Staff_Hair> Employee_Data_Hair;
  std::shared_ptr<::Data_Massage_Inven> Data_Massage_Inven;  // the place a kept candidate is bound to
  std::shared_ptr<::Data_Hair_Inven> Data_Hair_Inven;

  // A new roll replaces the candidate; a roll that fails leaves none, so no
  // card shows a member that was not rolled for this place.
  void Employee_Staff_Massage(const std::string& Class, int inven, std::shared_ptr<::Data_Massage_Inven> inven_massage);
  void Employee_Staff_Hair(const std::string& Class, int inven, std::shared_ptr<::Data_Hair_Inven> inven_hair);
  // A candidate for staff position `inven_num`, held here until it is kept.
  void EmployeeData_Staff_Massage();
  void EmployeeData_Staff_Hair();
  void Repick_Employee();
  // A rolled candidate of the remembered class waits to be kept.
  bool Has_Candidate() const;
  // Keeps the candidate; it is then gone, so a second accept writes and counts nothing.
  void Pick_Employee();
  void GetReport_StaffCount_10();
  void GetReport_Staff_Twin();
  // The tutorial's fixed hire into staff position 0 and place 0, with no report or achievement.
  void TutorialSkip_Employee();

 private:
  // Write the candidate into the staff, place and dictionary tables, each saved.
  void Keep_Staff_Massage();
  void Keep_Staff_Hair();
  // The accepting halves: written, then the two report checks.
  void Pick_Staff_Massage();
  void Pick_Staff_Hair();
};
