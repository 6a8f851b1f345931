// The drill-down of a GL history row: Source opens the document that posted
// it in its own entry window, JV opens its journal voucher, Copy JV starts a
// new voucher filled with the lines of the row's voucher. Each does nothing
// when the row has no voucher number (an empty history).
#pragma once

#include <QString>
#include <QVariant>

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::ledger {

// The values of a history row that the commands read.
struct GLHistoryRow {
    QVariant jvNumber, jvId;  // Null when absent
    int glYear = 0, glPeriod = 0;
    QString source, transType, description;
    QVariant apInvoiceId, chequeId, arInvoiceId, paymentId, adjustmentId;

    // From the current row of a dataset with GLHist's columns.
    static GLHistoryRow fromCurrent(const engine::Dataset& history);
};

void openHistorySource(const GLHistoryRow& row);
void openHistoryJV(const GLHistoryRow& row);
void copyHistoryJV(const GLHistoryRow& row);

}  // namespace vorlix::ledger
