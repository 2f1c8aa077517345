#pragma once
#include "guests/Guest_Special_Visit.h"

// The space rabbit, brought by the spaceship.
class Guest_Special_Spacerabbit : public Guest_Special_Visit<Guest_Special_Spacerabbit> {};
