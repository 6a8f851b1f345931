// Delete in the AP invoice list. A posted invoice is never deleted: one still
// owing its whole amount must be unposted first, one with a payment or
// discount applied can only be reversed. An unposted invoice goes with its
// lines in one transaction, so a failure leaves both.
#pragma once

#include <QString>

namespace vorlix::engine {
class Table;
}

namespace vorlix::payables {

enum class DeleteOutcome { Deleted, PostedUnpaid, PostedPaid };

// Deletes the current row of `list` ("APInv") unless it is posted. The record
// lock is taken first (engine errors, a lock conflict included, reach the
// caller with nothing deleted).
DeleteOutcome deleteAPInvoice(engine::Table& list);

// "Delete invoice '<no>'?"
QString deleteInvoiceQuestion(const QString& number);
// The notice for a posted invoice still owing its whole amount.
QString postedUnpaidNotice(const QString& number);
// The question for a posted invoice with payments or a discount applied; Yes reverses it.
QString postedPaidQuestion();

}  // namespace vorlix::payables
