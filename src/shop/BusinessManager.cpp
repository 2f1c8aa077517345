#include "shop/BusinessManager.h"

// Business staff timers come with the business-staff issue.
void BusinessManager::Check_OfflineTime() {}
