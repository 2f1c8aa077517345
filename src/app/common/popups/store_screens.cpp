/*
 * Registers the store's four popups, purchase failure and review among them.
 */
#include "app/common/popups/popups.h"
#include "app/common/popups/store_popups.h"

void RegisterStoreScreens(plat::Runtime& rt) {
  RegisterStore(rt);
  RegisterStoreConfirm(rt);
  RegisterPurchaseFailed(rt);
  RegisterReview(rt);
}
