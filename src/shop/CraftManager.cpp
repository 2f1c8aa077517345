#include "shop/CraftManager.h"

// Wig crafts come with the crafting issue.
void CraftManager::Check_MultipleCraft() {}
void CraftManager::Check_OfflineTime() {}
