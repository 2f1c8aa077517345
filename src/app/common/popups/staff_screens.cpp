/*
 * Registers the four staff screens through the builders declared in staff_popups.h.
 */
#include "app/common/popups/popups.h"
#include "app/common/popups/staff_popups.h"

void RegisterStaffScreens(plat::Runtime& rt) {
  RegisterStaff(rt);
  RegisterStaffDetails(rt);
  RegisterStaffTraining(rt);
  RegisterStaffTrainingResult(rt);
}
