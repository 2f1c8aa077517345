#include "shop/Data_Hair_SaleStand.h"

#include <vector>

#include "platform/random.h"
#include "tables/Json_Salestand_Item.h"

// Offline sales come with the sale-stand issue.
void Data_Hair_SaleStand::Check_OfflineSale() {}

// The stand's drawing and the craft popup's refresh come with the sale-stand issue.
void Data_Hair_SaleStand::Buy_Wig() {
  auto* slots = Json_Salestand_Item::instance;
  if (!slots) return;
  std::vector<std::shared_ptr<Data_Salestand>> filled;
  for (const auto& slot : slots->List_Salestand_Item)
    if (slot->Salestand_Item_Index != -1) filled.push_back(slot);
  if (filled.empty()) return;
  auto slot = filled[plat::Random::Range(0, int(filled.size()))];
  buy_wig = Data_Wig();
  if (Json_Hair_Wig::instance)
    for (const auto& wig : Json_Hair_Wig::instance->List_Hair_Wig)
      if (wig->index == slot->Salestand_Item_Index) buy_wig = *wig;
  slot->Salestand_Item_Value = slot->Salestand_Item_Value - 1;
  if (slot->Salestand_Item_Value <= 0) {
    slot->Salestand_Item_Index = -1;
    slot->Salestand_Item_Value = 0;
  }
  slots->Save_Json_Salestand_Item();
}
