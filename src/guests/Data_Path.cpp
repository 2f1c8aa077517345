#include "guests/Data_Path.h"
