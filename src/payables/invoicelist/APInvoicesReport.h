// The printed AP invoice list: the list's rows in its order and under its
// filter, one line per invoice with date, vendor, number, amount, owing, due
// date, period and posted flag, and the totals of amount and owing (not
// printed when the list is empty).
#pragma once

#include "engine/Table.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

namespace vorlix::payables {

class TrptAPInvoices : public report::Report {
  public:
    // Opens its own table with `list`'s index, filter text and filtered flag;
    // titled "AP Invoices (Outstanding)" in the Outstanding view.
    // Throws engine::EngineError when the table cannot be opened.
    TrptAPInvoices(const engine::Table& list, bool paperIsA4, bool outstanding);

    engine::Table tblVendor;
    engine::Table tblAPInv;

  private:
    report::DatasetReportData data_;
};

}  // namespace vorlix::payables
