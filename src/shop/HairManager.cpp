#include "shop/HairManager.h"

// The hair room's set-up and catch-up come with the hair-room issue.
void HairManager::Initialize_HairRoom() {}
void HairManager::Check_OfflineTime() {}
