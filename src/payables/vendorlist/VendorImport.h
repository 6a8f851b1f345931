// The vendor import: vendors from comma-separated text through the
// "\Memory\VendorImport" staging table, ids from VendCtl's NextVendorID.
#pragma once

#include "ledger/common/PersonImport.h"

namespace vorlix::payables {

// Each imported vendor is not suspended and takes the company's default
// currency; NextVendorNo does not move.
ledger::PersonImportKind vendorImportKind();

}  // namespace vorlix::payables
