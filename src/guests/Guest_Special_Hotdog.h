#pragma once
#include "guests/Guest_Special_Visit.h"

// The hot dog.
class Guest_Special_Hotdog : public Guest_Special_Visit<Guest_Special_Hotdog> {};
