#pragma once
// Hiring staff. So far only the tutorial's hire; the rolls, the re-pick and
// the hire popup's keep come with hiring.
#include "platform/singleton.h"

class EmployeeManager : public plat::SceneSingleton<EmployeeManager> {
 public:
  // The tutorial's first massage staff member, as the hire tutorial would give him.
  static constexpr int kTutorialHp = 10;
  static constexpr int kTutorialTip = 5;
  static constexpr int kTutorialHonor = 1;

  // Puts the tutorial staff member into slot 0 and saves the staff, place and dictionary tables.
  void TutorialSkip_Employee();
};
