// The rows a printed AR invoice reads: one query row per invoice (with the
// customer's addresses, the warehouse, currency and taxes, and the calculated
// terms, tax and address texts) and, linked to it, the invoice's lines with
// their item numbers, descriptions, amounts and charged tax codes. The print
// batch, the invoice layout and the single-invoice exports share it.
//
//   ARInvoicePrintData data(db, TermsWords::read(settings));
//   data.selectInvoice(id);   // optional: one invoice instead of every unprinted one
//   data.open();
#pragma once

#include "engine/Query.h"
#include "engine/Table.h"
#include "receivables/print/InvoicePrintTexts.h"

namespace vorlix::receivables {

class ARInvoicePrintData {
  public:
    // The lookup data module must exist (its item table names the lines' items).
    ARInvoicePrintData(engine::Database& db, TermsWords words);

    // Every unprinted invoice in invoice-number order (text order: "1000" before "999").
    engine::Query qryARInv;
    // The lines of the current invoice in `Seq` order.
    engine::Table tblARInvDet;

    static constexpr int kWhereLine = 13;
    // REQUIRES: closed. Narrows the query to one invoice.
    void selectInvoice(qint64 invoiceId);
    // Opens the query and its lines; re-reads the item names first.
    void open();
    void close();

  private:
    void qryARInvCalcFields(engine::Dataset& row);
    void tblARInvDetCalcFields(engine::Dataset& line);

    TermsWords words_;
};

}  // namespace vorlix::receivables
