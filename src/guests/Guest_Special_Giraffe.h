#pragma once
#include "guests/Guest_Special_Visit.h"

// The giraffe, the one special guest that can stand in the waiting line.
class Guest_Special_Giraffe : public Guest_Special_Visit<Guest_Special_Giraffe> {
 public:
  // Takes a free massage table or joins the line again; the giraffe's own walk comes with its visit.
  void Move_Special_Guest();
};
