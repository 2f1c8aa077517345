#include "guests/Guest_Special_Cricket.h"

#include "platform/object.h"

// Its walk out comes with the special-guest issue; for now it simply leaves.
void Guest_Special_Cricket::Exit_Special_Guest() { gameObject()->SetActive(false); }
