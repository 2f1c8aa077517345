/*
 * Registers the five popups of stand_screens.h in one call, which BuildMainScene makes.
 */
#include "app/common/popups/stand_screens.h"

#include "app/common/popups/popups.h"

void RegisterStandScreens(plat::Runtime& rt) {
  RegisterSalestand(rt);
  RegisterSaleItemDetail(rt);
  RegisterSaleCraftItem(rt);
  RegisterSalestandConfirmBuy(rt);
  RegisterSalestandConfirmAd(rt);
}
