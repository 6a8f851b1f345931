// The AP payment list reached by name ("frmAPCheques") and the opener
// "VendorPayments" (id: a vendor), the list filtered on that vendor.
#pragma once

namespace vorlix::payables {

void registerAPChequeList();

}  // namespace vorlix::payables
