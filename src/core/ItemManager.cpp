#include "core/ItemManager.h"

// Trash arrives with the trash issue; the floor stays clean until then.
void ItemManager::Initialize_Trash() {}
