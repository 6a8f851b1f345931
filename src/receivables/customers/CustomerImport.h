// The customer import: customers from comma-separated text through the
// "\Memory\CustomerImport" staging table, ids from CustCtl's NextCustomerID.
#pragma once

#include "ledger/common/PersonImport.h"

namespace vorlix::receivables {

// Each imported customer is neither COD, prepaid nor suspended, prints
// statements and allows backorders; NextCustomerNo does not move.
ledger::PersonImportKind customerImportKind();

}  // namespace vorlix::receivables
