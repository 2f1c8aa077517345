#pragma once
// The facility screens' builders, registered together by RegisterFacilityScreens.
#include "platform/runtime.h"

void RegisterFacilityMenu(plat::Runtime& rt);
void RegisterFacilityInfo(plat::Runtime& rt);
