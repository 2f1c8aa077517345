/*
 * Runs the facility menu's builder, then the facility detail's.
 */
#include "app/common/popups/facility_popups.h"
#include "app/common/popups/popups.h"

void RegisterFacilityScreens(plat::Runtime& rt) {
  RegisterFacilityMenu(rt);
  RegisterFacilityInfo(rt);
}
