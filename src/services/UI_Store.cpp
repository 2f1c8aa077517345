#include "services/UI_Store.h"

// Store items are filled in by the store issue.
void UI_Store::Open_Store() {}
