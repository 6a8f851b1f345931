// Registers the AP invoice list ("frmAPInvoices") and the vendor list's way
// into it, "VendorInvoices" (id = vendor): the list filtered to that vendor.
#pragma once

namespace vorlix::payables {

void registerAPInvoiceList();

}  // namespace vorlix::payables
