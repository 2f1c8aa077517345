#pragma once
#include "guests/Guest_Special_Visit.h"

// The human bird, which brings a promotion.
class Guest_Special_HumanBird : public Guest_Special_Visit<Guest_Special_HumanBird> {};
