#pragma once
#include "platform/object.h"
#include "tables/Json_Hair_Wig.h"

// The wig sale stand, which also sells while the game is closed.
class Data_Hair_SaleStand : public plat::Behaviour {
 public:
  void Check_OfflineSale();
  // A guest buys one wig from a random filled slot; the slot empties with its last wig.
  void Buy_Wig();
  // The wig of the last sale (a blank wig before any).
  Data_Wig GetData_BuyWig() const { return buy_wig; }

 private:
  Data_Wig buy_wig;
};
