#include "banks/book/BankBookRows.h"

#include "banks/BankLineTexts.h"
#include "engine/Query.h"

#include <algorithm>

namespace vorlix::banks {

std::vector<BankBookRow> bankBookRows(engine::Database& db, qint64 glAccountId, bool monthFirst, int shown) {
    // The newest lines read backwards, so that an account of a million lines
    // costs one indexed sum and a short read, not a walk over all of them.
    engine::Query last(db);
    last.setSql(
        QString("SELECT GLHistID, GLAccountID, TransDate, Source, Amount, TransDescription, VendorID, "
                "CustomerID, JVID, JVNumber, TransType, APInvoiceID, ChequeID, ARInvoiceID, PaymentID, "
                "AdjustmentID, GLYear, GLPeriod FROM GLHist\n"
                "WHERE GLAccountID=:SelectedGLAccountID\n"
                "ORDER BY TransDate DESC, GLHistID DESC TOP %1")
            .arg(shown));
    last.setParam("SelectedGLAccountID", glAccountId);
    // One run of the sorted statement for all the lines shown, not one per page.
    engine::SequentialRead oneRun(last);
    last.open();
    std::vector<BankBookRow> rows;
    PartyNames parties(db);
    engine::Currency shownSum;
    for (last.first(); !last.eof(); last.next()) {
        BankBookRow row;
        row.line = ledger::LedgerLine::fromCurrent(last);
        const QString source = row.line.source;
        row.date = bankDateText(last.fieldByName("TransDate").asDate(), monthFirst);
        row.paymentDeposit = paymentDepositText(source, row.line.description);
        if (source == "AP" || source == "AR")
            row.description =
                parties
                    .of(source, last.fieldByName("VendorID").value(), last.fieldByName("CustomerID").value())
                    .value_or(QString());
        else
            row.description = row.line.description;
        row.line.description = row.description;
        row.amount = last.fieldByName("Amount").asCurrency();
        shownSum += row.amount;
        rows.push_back(std::move(row));
    }
    if (rows.empty())
        return rows;
    std::reverse(rows.begin(), rows.end());

    engine::Query total(db);
    total.setSql("SELECT SUM(Amount) FROM GLHist WHERE GLAccountID=:SelectedGLAccountID");
    total.setParam("SelectedGLAccountID", glAccountId);
    total.open();
    engine::Currency balance = total.field(0).asCurrency() - shownSum;
    for (BankBookRow& row : rows) {
        balance += row.amount;
        row.balance = balance;
    }
    return rows;
}

}  // namespace vorlix::banks
