// The aged payables query: invoices dated on or before the as-of date with
// what they still owed then, from the posted payments dated by then. Line 3
// and 4 count the payments, line 10 is the selection line.
#pragma once

#include <QDate>
#include <QStringList>
#include <memory>

namespace vorlix::engine {
class Query;
}

namespace vorlix::payables {

struct APReportInputs;

// The detail query, or the summary's (no invoice number or posted mark, by vendor only).
QStringList agedPayablesSql(bool summary);

// Adds the calculated fields Owing, OwingDomestic, Age, AgePeriod1Amt to
// AgePeriod4Amt, their Domestic twins and VendorNamePhone; `asOf` is read on
// every row.
void addAgedFields(engine::Query& query, std::shared_ptr<const QDate> asOf);

// Rewrites the payment lines for `in.asOf`, appends the currency and vendor
// conditions to the selection line and sets :AsOfDate. The query must be closed.
void selectAged(engine::Query& query, const APReportInputs& in);

}  // namespace vorlix::payables
