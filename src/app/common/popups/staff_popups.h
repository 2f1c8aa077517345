#pragma once
// The staff screens' builders, each in its own file beside this one.
#include "platform/runtime.h"

void RegisterStaff(plat::Runtime& rt);
void RegisterStaffDetails(plat::Runtime& rt);
void RegisterStaffTraining(plat::Runtime& rt);
void RegisterStaffTrainingResult(plat::Runtime& rt);
