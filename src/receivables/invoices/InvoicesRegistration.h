// The AR invoice document opener "ARInvoice": id 0 begins a new invoice, any
// other id shows that invoice (drill-downs of the ledger, banks and inventory).
#pragma once

namespace vorlix::receivables {

void registerInvoices();

}  // namespace vorlix::receivables
