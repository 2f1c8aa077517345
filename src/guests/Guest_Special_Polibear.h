#pragma once
#include "guests/Guest_Special_Visit.h"

// The polar-bear guard.
class Guest_Special_Polibear : public Guest_Special_Visit<Guest_Special_Polibear> {};
