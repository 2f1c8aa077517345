#include "shop/MassageManager.h"

// The massage tables are set up by the shop issue.
void MassageManager::Initialize_MassageRoom() {}
