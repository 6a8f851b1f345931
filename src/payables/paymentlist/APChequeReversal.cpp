// Copy -ve of an AP payment: see APChequeReversal.h.
#include "payables/paymentlist/APChequeReversal.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Transaction.h"
#include "ledger/common/PaymentEntry.h"
#include "payables/payments/APChequeForm.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

QString voidChequeReversalRefusal() {
    return _("Copiar en Negativo no se puede utilizar en cheques anulado");
}

// The header values go into the window's unsaved record, whereas the lines are inserted straight
// into the database under the new payment's id. That is why the lines need a transaction and a
// snapshot and the header does not.
void enterAPChequeReversal(TfrmAPCheque& window, qint64 sourceId) {
    engine::Database& db = window.tblAPCheq.database();
    engine::Query source(db);
    source.sql = {"SELECT ChequeNo, VendorID, BankID, ChequeDate, GLYear, GLPeriod, PaidBy, ChequeAmount",
                  "FROM APCheq WHERE ChequeID = :ChequeID"};
    source.setParam("ChequeID", sourceId);
    source.open();
    // Checked before a field is set or a line stored, so a vanished source leaves the new payment
    // as it was.
    if (source.isEmpty())
        throw engine::EngineError(engine::RecordChanged, "Payment " + QString::number(sourceId) + " is gone");

    engine::Table& t = window.tblAPCheq;
    // Vendor and date first: they bring a bank and a period, which the source's then replace.
    for (const char* field : {"VendorID", "ChequeDate", "BankID", "GLYear", "GLPeriod", "PaidBy"})
        t.fieldByName(field).setValue(source.fieldByName(field).value());
    t.fieldByName("ChequeNo").setValue(ledger::reversedReference(source.fieldByName("ChequeNo").asString()));
    // A payment of 250.00 becomes -250.00; reversing a negative one gives a positive amount.
    t.fieldByName("ChequeAmount")
        .setValue(QVariant::fromValue(-source.fieldByName("ChequeAmount").asCurrency()));

    window.document.takeSnapshot();
    {
        engine::Transaction transaction(db, {"APCheq", "APInvChq"});
        engine::Query copy(db);
        // One statement copies all lines with their invoice and Seq, negating each amount so that
        // they still add up to what the source's lines did, with the sign turned. The parameter
        // stands in a select list, where no column gives it a type, hence the CAST.
        copy.sql = {"INSERT INTO APInvChq (APInvoiceID, ChequeID, Seq, PaymentAmount)",
                    "SELECT APInvoiceID, CAST(:To AS int), Seq, -PaymentAmount",
                    "FROM APInvChq WHERE ChequeID = :From"};
        copy.setParam("To", window.document.id());
        copy.setParam("From", sourceId);
        copy.execSql();
        transaction.commit(true);
    }
    // The query bypassed the window's line table, so its index and rows are reread, after the
    // inner block has ended the transaction.
    window.readLineIndex();
    window.tblAPInvChq.refresh();
}

}  // namespace vorlix::payables
