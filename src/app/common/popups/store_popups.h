#pragma once
// The store's popups, registered together by RegisterStoreScreens.
#include "platform/runtime.h"

void RegisterStore(plat::Runtime& rt);
void RegisterStoreConfirm(plat::Runtime& rt);
void RegisterPurchaseFailed(plat::Runtime& rt);
void RegisterReview(plat::Runtime& rt);
