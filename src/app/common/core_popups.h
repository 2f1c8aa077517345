#pragma once
// The core's popups of the main scene: the main menu, the options with the
// language chooser, the shop-name change and the developer menu; and the
// frame-time overlay on the game manager's object for it.
#include "platform/runtime.h"

class GameManager;

void BuildCorePopups(plat::Runtime& rt, GameManager* gm);
