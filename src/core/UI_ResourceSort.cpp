/*
 * Writes the given order straight into its own object's sortingOrder.
 */
#include "core/UI_ResourceSort.h"

void UI_ResourceSort::Sort(int order) { gameObject()->sortingOrder = order; }
