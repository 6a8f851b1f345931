// What accounts payable adds to the program at start: the vendor picker
// ("Vendor"), the vendor types list ("frmVendorTypes") and the vendor entry
// window as the document "Vendor" (id 0 opens a new vendor).
#pragma once

namespace vorlix::payables {

void registerPayables();

}  // namespace vorlix::payables
