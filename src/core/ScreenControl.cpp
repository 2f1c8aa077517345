#include "core/ScreenControl.h"
