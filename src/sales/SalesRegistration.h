// The sales analysis windows in the window registry, and the openers of one
// item's ("ItemSalesHistory") and one customer's ("CustomerSalesHistory")
// sales history.
#pragma once

namespace vorlix::sales {

void registerSales();

}  // namespace vorlix::sales
