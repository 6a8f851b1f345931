// What the AP invoice header's own fields do as the user fills them, without a
// window: the vendor's terms give the description, currency, discount and
// dates; the invoice date gives the due and discount dates and the period; the
// amounts give what is owing and the discount. Also the header as the save
// checks read it.
#pragma once

#include "engine/Currency.h"
#include "payables/invoices/APInvoiceRules.h"

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::payables {

// The vendor's terms in `header`; without a vendor its fields cleared.
void applyVendorTerms(engine::Dataset& header);
// The due and discount dates (with a vendor) and the period of the invoice date; nothing without one.
void followInvoiceDate(engine::Dataset& header, int yearEndMonth);
// Owing, and the discount when there is a discount percentage.
void followAmounts(engine::Dataset& header);

// `header` as checkAPInvoiceHeader reads it, with its stored lines' count and total.
APInvoiceHeader readAPInvoiceHeader(const engine::Dataset& header, int lineCount,
                                    engine::Currency linesTotal);

}  // namespace vorlix::payables
