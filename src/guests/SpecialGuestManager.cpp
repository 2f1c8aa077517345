#include "guests/SpecialGuestManager.h"
