// Copy -ve: see PaymentReversal.h.
#include "receivables/paymentlist/PaymentReversal.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ledger/common/PaymentEntry.h"
#include "receivables/payments/ARPaymentEntry.h"

namespace vorlix::receivables {

// Fills a newly started entry with the opposite of a stored payment. The source header is read by
// query and set field by field in the entry's own table; the lines are copied inside the database
// and then read back into the entry. The source is checked before the entry is changed.
void enterReversal(ARPaymentEntry& entry, qint64 sourceId) {
    engine::Database& db = entry.tblARPmt.database();
    engine::Query source(db);
    source.sql = {"SELECT ChequeNo, CustomerID, BankID, PaymentDate, GLYear, GLPeriod, PaidBy, ChequeAmount",
                  "FROM ARPmt WHERE PaymentID = :PaymentID"};
    source.setParam("PaymentID", sourceId);
    source.open();
    if (source.isEmpty())
        throw engine::EngineError(engine::RecordChanged, "Payment " + QString::number(sourceId) + " is gone");

    engine::Table& t = entry.tblARPmt;
    t.fieldByName("ChequeNo").setValue(ledger::reversedReference(source.fieldByName("ChequeNo").asString()));
    // Customer and date first: they bring a bank and a period, which the source's then replace.
    for (const char* field : {"CustomerID", "PaymentDate", "BankID", "GLYear", "GLPeriod", "PaidBy"})
        t.fieldByName(field).setValue(source.fieldByName(field).value());
    t.fieldByName("ChequeAmount")
        .setValue(QVariant::fromValue(-source.fieldByName("ChequeAmount").asCurrency()));
    // Set afresh, not copied: the source may be posted, while its reversal still has to be picked
    // up by a posting run.
    t.fieldByName("Posted").setValue(false);
    t.fieldByName("Reconciled").setValue(false);

    ARPaymentLines& lines = entry.lines;
    lines.document.takeSnapshot();
    {
        engine::Transaction transaction(db, {"ARPmt", "ARInvPmt"});
        engine::Query copy(db);
        // Invoice, Seq and write-off accounts are kept. A line paying 100.00 with 5.00 discount
        // becomes -100.00 and -5.00 on the same invoice, so posting both leaves the invoice's
        // totals where they were.
        copy.sql = {
            "INSERT INTO ARInvPmt (ARInvoiceID, PaymentID, Seq, PaymentAmount, DiscTakenAmount,",
            "WriteOffAmount, WriteOffGLAccountID, WriteOffSubAccount1ID, WriteOffSubAccount2ID,",
            "WriteOffSubAccount3ID)",
            "SELECT ARInvoiceID, CAST(:To AS int), Seq, -PaymentAmount, -DiscTakenAmount, -WriteOffAmount,",
            "WriteOffGLAccountID, WriteOffSubAccount1ID, WriteOffSubAccount2ID, WriteOffSubAccount3ID",
            "FROM ARInvPmt WHERE PaymentID = :From"};
        // The statement casts this parameter because a value in a select list has no column to
        // take its type from.
        copy.setParam("To", lines.document.id());
        copy.setParam("From", sourceId);
        copy.execSql();
        transaction.commit(true);
    }
    lines.paymentEditStarted();
    // The rows were inserted by a query, not through this table, so it has to read them again.
    lines.tblARInvPmt.refresh();
}

}  // namespace vorlix::receivables
