#include "shop/RestManager.h"

// Cushions and rest timers come with the rest-room issue.
void RestManager::Initialize_RestRoom() {}
void RestManager::Check_Rest_OfflineTime() {}
