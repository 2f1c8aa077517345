#pragma once
#include "guests/Guest_Special_Visit.h"

// The emperor cat.
class Guest_Special_EmperorNyang : public Guest_Special_Visit<Guest_Special_EmperorNyang> {};
