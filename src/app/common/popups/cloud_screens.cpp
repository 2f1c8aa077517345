/*
 * Passes the runtime to the cloud-save builder, then the ranking's.
 */
#include "app/common/popups/popups.h"

void RegisterCloudScreens(plat::Runtime& rt) {
  RegisterCloudData(rt);
  RegisterRanking(rt);
}
