// AP invoice unposting: see APInvoiceUnposting.h.
#include "payables/invoiceposting/APInvoiceUnposting.h"

#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Transaction.h"
#include "ledger/vouchers/posting/LedgerReversal.h"
#include "ledger/vouchers/posting/LedgerWriter.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <optional>
#include <stdexcept>

namespace vorlix::payables {

namespace {

// The limit is inclusive: an invoice dated exactly 500 days before today may still be unposted,
// one of 501 days may not. The number is also typed out in tooOldMessage(), so change both
// together.
constexpr int kMaxAgeDays = 500;

// The Spanish texts are stored as they stand and shown untranslated.
QString tooOldMessage() {
    return QString::fromUtf8(
               "Las facturas con una antigüedad superior a 500 días no pueden ser deregistrados.") +
           "\n\n" +
           QString::fromUtf8(
               "Para deschacer una factura antigua, debe \"revertirla\" (ingresarla otra vez con el "
               "importe opuesto).") +
           "\n" + _("menu Records | Copy -ve") + "\n" +
           _("You can then remove the invoice and credit from the outstanding list if desired by entering a "
             "\"dummy\" payment for zero amount.");
}

// Used in two ways: shown as a box by confirm(), and thrown as the error text when a payment turns
// up inside the transaction.
QString paidMessage() {
    return QString::fromUtf8("La factura no pueden ser deregistrados.") + "\n\n" + "Ya ha habido un pago." +
           "\n\n" +
           QString::fromUtf8(
               "Para deschacer una factura pagada, debe \"revertirla\" (ingresarla otra vez con el "
               "importe opuesto).") +
           "\n" + _("menu Records | Copy -ve");
}

// Also serves both confirm() and the transaction, since the voucher can disappear between the two.
QString noVoucherMessage() {
    return _("Invoice cannot be unposted.") + "\n\n" + _("JV not found... it may have been purged.") +
           "\n\n" +
           _("To undo this invoice, you must \"reverse\" it (enter it again with the opposite amount).") +
           "\n" + _("menu Records | Copy -ve") + "\n" +
           _("You can then remove the invoice and credit from the outstanding list if desired by entering a "
             "\"dummy\" payment for zero amount.");
}

QString closedYearMessage() {
    return QString::fromUtf8("El factura es de un año anterior ya cerrado.") + "\n\n" +
           "Ud necesita re-abrir el año antes de poder desregistrar este factura." + "\n" +
           _("Menu File | General | Your Company") + "\n" + _("Change the Fiscal Year.");
}

// Only the existence of a row matters, so the query stops at the first. The payment's amount is
// not looked at: a payment of zero counts too.
bool hasPayment(engine::Database& db, qint64 invoiceId) {
    engine::Query qryAPInvChq(db);
    qryAPInvChq.sql = {"SELECT APInvoiceID", "FROM APInvChq", "WHERE APInvoiceID = :APInvoiceID", "TOP 1"};
    qryAPInvChq.setParam("APInvoiceID", invoiceId);
    qryAPInvChq.open();
    return !qryAPInvChq.isEmpty();
}

// Should several vouchers carry the invoice's id, the one with the lowest JVID is taken. No
// voucher at all gives nullopt, which confirm() turns into a refusal.
std::optional<qint64> voucherOf(engine::Database& db, qint64 invoiceId) {
    engine::Query qryJVID(db);
    qryJVID.sql = {"SELECT JVID", "FROM JV", "WHERE APInvoiceID = :APInvoiceID", "ORDER BY JVID"};
    qryJVID.setParam("APInvoiceID", invoiceId);
    qryJVID.open();
    if (qryJVID.isEmpty())
        return std::nullopt;
    return qryJVID.fieldByName("JVID").asInteger();
}

// The number of rows changed is not passed on, so use it only where matching no row is acceptable.
void execFor(engine::Database& db, const QStringList& sql, const QString& param, const QVariant& value) {
    engine::Query q(db);
    q.sql = sql;
    q.setParam(param, value);
    q.execSql();
}

}  // namespace

// Only stores its arguments. The vendor, amount and voucher id that unpost() works with are filled
// in by confirm(), so unpost() may be called only after confirm() has answered true on the same
// object.
APInvoiceUnposting::APInvoiceUnposting(engine::Database& db, qint64 invoiceId)
    : db_(db), invoiceId_(invoiceId) {}

// The checks run in order and the first that fails shows its message and ends the call, so the
// user sees one reason at a time. An invoice that no longer exists answers false without a
// message. Nothing is written or locked here, which is why unpostInTransaction() repeats the tests
// that other users can upset.
bool APInvoiceUnposting::confirm(const QDate& today, int fiscalYear) {
    engine::Query invoice(db_);
    invoice.sql = {"SELECT InvoiceDate, GLYear, VendorID, InvoiceAmount", "FROM APInv",
                   "WHERE APInvoiceID = :APInvoiceID"};
    invoice.setParam("APInvoiceID", invoiceId_);
    invoice.open();
    if (invoice.isEmpty())
        return false;
    vendorId_ = invoice.fieldByName("VendorID").asInteger();
    amount_ = invoice.fieldByName("InvoiceAmount").asCurrency();

    if (invoice.fieldByName("InvoiceDate").asDate() < today.addDays(-kMaxAgeDays)) {
        ui::dialogs().information(tooOldMessage());
        return false;
    }
    if (hasPayment(db_, invoiceId_)) {
        ui::dialogs().information(paidMessage());
        return false;
    }
    const std::optional<qint64> jvid = voucherOf(db_, invoiceId_);
    if (!jvid) {
        ui::dialogs().information(noVoucherMessage());
        return false;
    }
    jvid_ = *jvid;
    // Only an earlier year is refused: with fiscal year 2024, an invoice of 2023 stops here, while
    // one of 2024 or 2025 goes on to the question.
    if (invoice.fieldByName("GLYear").asInteger() < fiscalYear) {
        ui::dialogs().information(closedYearMessage());
        return false;
    }
    return ui::dialogs().yesNo("Desregistrar este factura?") == ui::Answer::Yes;
}

// By the time the catch runs, unpostInTransaction() has been left and its transaction rolled back.
// Whatever the cause, callers receive a std::runtime_error with the original message under a
// general first line; the original type is lost.
void APInvoiceUnposting::unpost() {
    try {
        unpostInTransaction();
    } catch (const std::exception& e) {
        throw std::runtime_error(
            (QString::fromUtf8("La desregistrar falló. Inténtalo de nuevo.") + "\n\n" + ui::errorMessage(e))
                .toStdString());
    }
}

void APInvoiceUnposting::unpostInTransaction() {
    engine::Transaction tx(db_, {"APInv", "GLActual", "GLHist", "JVDet", "JV", "VBalance"});

    // Tested and cleared in one statement, which also locks the row: two
    // workstations cannot both unpost it, and a payment applied from now on waits.
    engine::Query clearPosted(db_);
    clearPosted.sql = {"UPDATE APInv SET Posted = false",
                       "WHERE APInvoiceID = :APInvoiceID AND Posted = true"};
    clearPosted.setParam("APInvoiceID", invoiceId_);
    // No row changed means the invoice is already unposted or gone. Stopping here keeps the ledger
    // and the vendor's balance from being reduced a second time.
    if (clearPosted.execSql() == 0)
        throw std::runtime_error("El factura ya ha sido desregistrado por otro usuario.");
    // A payment applied after the confirmation would be left on an unposted invoice.
    if (hasPayment(db_, invoiceId_))
        throw std::runtime_error(paidMessage().toStdString());

    // The voucher is read again within the transaction, because since confirm() it may have been
    // removed, or posted to the ledger.
    engine::Query qryJV(db_);
    qryJV.sql = {"SELECT *", "FROM JV", "WHERE JVID = :JVID"};
    qryJV.setParam("JVID", jvid_);
    qryJV.open();
    if (qryJV.isEmpty())
        throw std::runtime_error(noVoucherMessage().toStdString());
    // An unposted voucher has not reached the ledger, so deleting it is enough. A posted one is
    // reversed first, while its rows still exist.
    if (qryJV.fieldByName("Posted").asBoolean())
        ledger::reverseVoucherInLedger(db_, ledger::Voucher::read(qryJV));
    qryJV.close();

    // Lines go before their voucher, so at no point does a JVDet row stand without its JV row.
    execFor(db_, {"DELETE FROM JVDet", "WHERE JVID = :JVID"}, "JVID", jvid_);
    execFor(db_, {"DELETE FROM JV", "WHERE JVID = :JVID"}, "JVID", jvid_);

    engine::Query qryVBalance(db_);
    // A null balance counts as zero, and rounding to 4 decimals keeps fractions from building up.
    // A balance of 150.25 less an invoice of 100.10 gives 50.15; a credit of -40 raises a balance
    // of 10 to 50.
    qryVBalance.sql = {"UPDATE VBalance", "SET Balance = ROUND(COALESCE(Balance, 0) - :Amount, 4)",
                       "WHERE VendorID = :VendorID"};
    qryVBalance.setParam("Amount", QVariant::fromValue(amount_));
    qryVBalance.setParam("VendorID", vendorId_);
    qryVBalance.execSql();

    tx.commit(true);
}

}  // namespace vorlix::payables
