#pragma once
#include "platform/object.h"

// Puts every table manager on one object; the loader keeps it for the whole run.
void AddTableManagers(plat::GameObject& holder);
