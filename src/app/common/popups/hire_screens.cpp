/*
 * Runs the three hiring builders in turn on one runtime.
 */
#include "app/common/popups/hire_screens.h"

#include "app/common/popups/popups.h"

void RegisterHireScreens(plat::Runtime& rt) {
  RegisterStaffEmployee(rt);
  RegisterStaffEmployeeResult(rt);
  RegisterStaffBusinessDetail(rt);
}
