#pragma once
// The water park: a fourth room left of the hair room, hidden until the
// developer menu opens it, with its pool, decorations and test guests.
#include "guests/PathManager.h"
#include "platform/runtime.h"

// The room (hidden), its decorations and test guests, and the manager that sends them in.
void BuildWaterpark(plat::Runtime& rt);

// The park's walks between its places, one list per place, entry k leading
// to the k-th move of the park's table.
void BuildWaterparkRoutes(PathManager& paths, plat::GameObject& root);
