// The invoice register: the rows of the invoices list in its order and under
// its filter, one line per invoice with date, age, customer, invoice number,
// amount, owing, printed, period and posted, then "Report Totals:" with the
// sums of the amounts and of what is owed (not printed for an empty list).
#pragma once

#include "engine/Table.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

namespace vorlix::receivables {

class TrptARInvoices : public report::Report {
  public:
    // Opens its own table with `list`'s index, filter text and filtered flag;
    // titled "AR Invoices (Outstanding)" when `outstanding`. Throws
    // engine::EngineError when the table cannot be opened.
    TrptARInvoices(const engine::Table& list, bool outstanding, bool paperIsA4);

    engine::Table tblCustomer;
    engine::Table tblARInv;

  private:
    report::DatasetReportData data_;
};

}  // namespace vorlix::receivables
