#include "shop/Data_Hair_SaleStand.h"

// Offline sales come with the sale-stand issue.
void Data_Hair_SaleStand::Check_OfflineSale() {}
