#pragma once
// The hiring screens' builders, registered together by RegisterHireScreens.
#include "platform/runtime.h"

void RegisterStaffEmployee(plat::Runtime& rt);
void RegisterStaffEmployeeResult(plat::Runtime& rt);
void RegisterStaffBusinessDetail(plat::Runtime& rt);
