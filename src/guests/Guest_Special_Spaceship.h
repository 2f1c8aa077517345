#pragma once
#include "guests/Guest_Special_Visit.h"

// The spaceship that brings and fetches the space rabbit.
class Guest_Special_Spaceship : public Guest_Special_Visit<Guest_Special_Spaceship> {};
