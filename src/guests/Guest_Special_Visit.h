#pragma once
// A special guest's class: the shared visit of SpecialGuest with an instance
// of its own.
#include "guests/SpecialGuest.h"
#include "platform/singleton.h"

template <typename T>
class Guest_Special_Visit : public plat::SceneSingleton<T, SpecialGuest> {};
