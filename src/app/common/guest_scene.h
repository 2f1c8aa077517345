#pragma once
// The guests' side of the main scene: the guest pool with its templates, the
// walking routes and the waiting line. The routes lead to the room spots that
// the main scene has already placed; the rest of the guests' geometry lives in
// guest_scene.cpp.
#include "platform/runtime.h"

void BuildGuests(plat::Runtime& rt);

// The special guests' story canvas: speaker, name, line, the page turn and the skip.
void BuildStoryCanvas(plat::GameObject& canvas);
