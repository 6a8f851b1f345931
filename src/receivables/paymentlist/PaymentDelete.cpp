// Deleting an unposted AR payment: see PaymentDelete.h.
#include "receivables/paymentlist/PaymentDelete.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Transaction.h"

namespace vorlix::receivables {

// Deletes the header row first and the lines second, so that the header's row count decides
// whether the lines may go at all.
void deleteUnpostedPayment(engine::Database& db, qint64 id) {
    engine::Transaction transaction(db, {"ARPmt", "ARInvPmt"});
    engine::Query header(db);
    header.sql = {"DELETE FROM ARPmt WHERE PaymentID = :PaymentID AND Posted = false"};
    header.setParam("PaymentID", id);
    // A posted or vanished payment matches no row, and the throw leaves before the lines are
    // touched or the commit is reached.
    if (header.execSql() != 1)
        throw engine::EngineError(engine::RecordChanged,
                                  "Payment " + QString::number(id) + " was posted or deleted by another job");
    engine::Query lines(db);
    lines.sql = {"DELETE FROM ARInvPmt WHERE PaymentID = :PaymentID"};
    lines.setParam("PaymentID", id);
    lines.execSql();
    transaction.commit(true);
}

}  // namespace vorlix::receivables
