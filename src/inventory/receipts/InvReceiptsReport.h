// The printed list of receipts: the rows of the receipts list in its order and
// under its filter, one line per receipt with date, number, PO, vendor,
// warehouse, period, posted flag and invoice number. Printed even when empty.
#pragma once

#include "engine/Table.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

namespace vorlix::inventory {

class TrptInvReceipts : public report::Report {
  public:
    // Opens its own tables with `list`'s index, filter text and filtered flag.
    // Throws engine::EngineError when a table cannot be opened.
    TrptInvReceipts(const engine::Table& list, bool paperIsA4);

    engine::Table tblAPInv;  // the invoices created from receipts, by ReceiptID
    engine::Table tblIReceipt;

  private:
    report::DatasetReportData data_;
};

}  // namespace vorlix::inventory
