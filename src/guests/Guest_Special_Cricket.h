#pragma once
#include "guests/Guest_Special_Visit.h"

// The night visitor.
class Guest_Special_Cricket : public Guest_Special_Visit<Guest_Special_Cricket> {
 public:
  void Exit_Special_Guest();
};
