#include "progression/UI_Quest.h"
