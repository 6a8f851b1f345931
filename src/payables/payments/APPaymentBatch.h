// The AutoCreate batch: one unnumbered cheque payment per vendor of a currency
// for its posted invoices still owing and due by a date, with one line per
// invoice. Vendors with a payment not yet posted are left out, and a vendor
// whose lines net below zero gets none. Ids come from "APChqCtl.DAT", held
// exclusively for the run; the payments, their lines and the advanced counter
// are written in one transaction, so a failure leaves none of them.
//
//   APPaymentBatch batch(db);
//   const APPaymentBatch::Outcome done = batch.run(input, progress);
#pragma once

#include "engine/Currency.h"
#include "ledger/common/FiscalPeriods.h"

#include <QDate>
#include <QStringList>
#include <functional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::payables {

struct APPaymentBatchInput {
    qint64 currencyId = 0;
    qint64 vendorId = 0;  // 0: every vendor of the currency
    QDate dueDate;        // invoices due on or before it
    QDate chequeDate;     // the payments' date; an invoice's discount holds up to it
    ledger::FiscalPeriod period;
    qint64 bankId = 0;
};

class APPaymentBatch {
  public:
    explicit APPaymentBatch(engine::Database& db);

    // The selection's six lines; line 4 limits it to one vendor or is empty.
    static QStringList selectionSql(bool oneVendor);

    // What an invoice's line pays: the amount owing, less a discount not yet
    // taken whose date is on or after the payment date.
    static engine::Currency lineAmount(engine::Currency owing, engine::Currency discount,
                                       const QDate& discountDate, bool discountTaken,
                                       const QDate& chequeDate);

    struct Outcome {
        int selected = 0;        // invoices selected; 0 wrote nothing
        int created = 0;         // payments written
        bool cancelled = false;  // the control table was not given and the user chose Cancel
    };
    // `progress` is told after each invoice written. Engine errors roll the
    // batch back and reach the caller.
    using Progress = std::function<void(int done, int total)>;
    Outcome run(const APPaymentBatchInput& input, const Progress& progress = {});

  private:
    engine::Database& db_;
};

}  // namespace vorlix::payables
