#include "guests/Guest_Special_Giraffe.h"

// A giraffe never joins the line before it has a visit of its own, so there is nothing to move yet.
void Guest_Special_Giraffe::Move_Special_Guest() {}
