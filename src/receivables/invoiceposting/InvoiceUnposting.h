// Takes a posted AR invoice back so that it can be changed and posted again:
// in one transaction its voucher leaves the ledger (history rows and totals,
// when it was posted) and is deleted, the customer's balance, the inventory
// history and the quantities on hand are restored, and `Posted` is cleared.
// `Printed`, the frozen exchange rate, the cost prices and the voucher
// counters stay as they are. No table is locked beforehand: a record held by
// another workstation makes the run fail and roll back.
//
//   InvoiceUnposting unposting(db, invoiceId);
//   if (!unposting.confirm(QDate::currentDate())) return;
//   unposting.unpost();   // throws "La desregistrar falló..." after rolling back
#pragma once

#include <QDate>
#include <QtGlobal>

namespace vorlix::engine {
class Database;
}

namespace vorlix::receivables {

class InvoiceUnposting {
  public:
    InvoiceUnposting(engine::Database& db, qint64 invoiceId);

    // Refuses, in this order and each in an information box: an invoice dated
    // more than 500 days before `today`, one with any payment applied (a
    // point-of-sale payment too), one whose voucher is gone, one of a year
    // before the company's fiscal year. Then asks "Desregistrar este factura?";
    // true on Yes. False also when the invoice no longer exists.
    bool confirm(const QDate& today);

    // Unposts the invoice. Throws std::runtime_error "La desregistrar falló.
    // Inténtalo de nuevo." followed by the cause (also when another workstation
    // unposted it first) after rolling everything back.
    void unpost();

  private:
    void run();

    engine::Database& db_;
    qint64 id_;
};

// The invoices list's unpost command: an information box that points to the
// invoice window's button, and nothing else.
void explainInvoiceUnposting();

}  // namespace vorlix::receivables
