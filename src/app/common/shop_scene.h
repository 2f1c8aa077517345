#pragma once
// The shop's part of the main scene: the item pools and their collector, the
// floating texts and clouds, the massage room with its tables.
#include "platform/runtime.h"

// The pools, texts, clouds and the item manager, whose items fly to the
// resource icons of the scene's "HUD".
void BuildItemPools(plat::Runtime& rt);

// The massage room's tables on the room's table spots, its decor and door light,
// handed to the scene's massage room manager.
void BuildMassageRoom(plat::Runtime& rt);
