#pragma once
// The builders RegisterRestScreens calls, one file each.
#include "platform/runtime.h"

void RegisterRestStaff(plat::Runtime& rt);
void RegisterRestSpeechBox(plat::Runtime& rt);
void RegisterStaffConfirmDismiss(plat::Runtime& rt);
void RegisterDismissMessage(plat::Runtime& rt);
void RegisterCounterReward(plat::Runtime& rt);
void RegisterTrainAdventure(plat::Runtime& rt);
