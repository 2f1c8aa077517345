#include "core/NightManager.h"
