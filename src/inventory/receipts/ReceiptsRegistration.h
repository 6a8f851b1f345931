#pragma once

namespace vorlix::inventory {

// The receipts list "frmInvReceipts" and the opener "VendorReceipts" (the list
// filtered to one vendor).
void registerReceipts();

}  // namespace vorlix::inventory
