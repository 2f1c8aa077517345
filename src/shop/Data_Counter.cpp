#include "shop/Data_Counter.h"

// The counter's offline apples come with the counter issue.
void Data_Counter::Check_Offline_Apple() {}
