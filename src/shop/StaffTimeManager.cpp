#include "shop/StaffTimeManager.h"

// Staff times start counting with the staff issue.
void StaffTimeManager::Initialize_Time() {}
