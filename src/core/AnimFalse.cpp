/*
 * Deactivates the object it sits on; nothing here reactivates it.
 */
#include "core/AnimFalse.h"

void AnimFalse::ActiveFalse() { gameObject()->SetActive(false); }
