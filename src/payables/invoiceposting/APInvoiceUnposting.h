// Takes one posted AP invoice back to unposted so that it can be corrected and
// posted again: its voucher's lines leave the ledger (history and totals, the
// auto-reversal included) when the voucher had been posted, the voucher is
// deleted, the vendor's balance lowered and `Posted` cleared, in one
// transaction. Invoices too old, paid, without voucher or of a closed year are
// refused: they are reversed with a copy of opposite sign instead.
//
//   APInvoiceUnposting unposting(db, invoiceId);
//   if (!unposting.confirm(today, fiscalYear)) return;   // refused or No
//   unposting.unpost();   // throws after rolling back
#pragma once

#include "engine/Currency.h"

#include <QDate>

namespace vorlix::engine {
class Database;
}

namespace vorlix::payables {

class APInvoiceUnposting {
  public:
    APInvoiceUnposting(engine::Database& db, qint64 invoiceId);

    // Refuses, in this order, an invoice dated more than 500 days before
    // `today`, one with any payment row, one without voucher and one of a year
    // before `fiscalYear`, each with its information box; then asks
    // "Desregistrar este factura?". True on Yes. An invoice no longer stored
    // answers false silently.
    bool confirm(const QDate& today, int fiscalYear);

    // REQUIRES: confirm() answered true. Unposts the invoice and its voucher.
    // When the invoice has meanwhile been unposted by another user or received
    // a payment, or on any engine error, everything is rolled back and
    // std::runtime_error "La desregistrar falló. Inténtalo de nuevo." followed
    // by the reason is thrown.
    void unpost();

  private:
    void unpostInTransaction();

    engine::Database& db_;
    qint64 invoiceId_;
    qint64 vendorId_ = 0;
    engine::Currency amount_;
    qint64 jvid_ = 0;
};

}  // namespace vorlix::payables
