#pragma once
// The sale stand's, the wigs' and the hair shop's opening popups, registered
// together by RegisterStandScreens (popups.h).
#include "platform/runtime.h"

void RegisterSalestand(plat::Runtime& rt);
void RegisterSaleItemDetail(plat::Runtime& rt);
void RegisterSaleCraftItem(plat::Runtime& rt);
void RegisterSalestandConfirmBuy(plat::Runtime& rt);
void RegisterSalestandConfirmAd(plat::Runtime& rt);
