#include "shop/StoreManager.h"

// Store clocks come with the store issue.
void StoreManager::Check_OfflineTime() {}
