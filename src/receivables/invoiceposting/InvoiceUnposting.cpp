// AR invoice unposting: see InvoiceUnposting.h.
#include "receivables/invoiceposting/InvoiceUnposting.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "engine/Transaction.h"
#include "inventory/common/StockBalances.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/vouchers/posting/LedgerReversal.h"
#include "ledger/vouchers/posting/LedgerWriter.h"
#include "ledger/common/PartyBalances.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <optional>
#include <stdexcept>

namespace vorlix::receivables {

namespace {

// Reverses the effect of posting one AR invoice, in two stages. confirm() reads the invoice and
// works out whether the user may go on, changing nothing; unpost() then does all the writing
// through run() and puts the cause of a failure into one message for the user. run() keeps to a
// single transaction: it claims the invoice by clearing `Posted`, takes the voucher out of the
// ledger, and then undoes the customer's balance, the item history and the stock quantities. The
// two stages share only the database and the invoice id, so run() reads again whatever it needs.
constexpr int kMaxAgeDays = 500;

// The Spanish sentences are fixed text; the English ones go through the catalogue.
QString tooOldMessage() {
    return QString("Las facturas con una antigüedad superior a 500 días no pueden ser deregistrados.") +
           "\n\n" +
           "Para deschacer una factura antigua, debe \"revertirla\" (ingresarla otra vez con el importe "
           "opuesto)." +
           "\n" + _("menu Records | Copy -ve") + "\n" +
           _("You can then remove the invoice and credit from the outstanding list if desired by entering a "
             "\"dummy\" payment for zero amount.");
}

// An applied payment leaves only the reversing entry as a way out; unlike the other two texts that
// offer it, this one does not mention the "dummy" payment.
QString paidMessage() {
    return QString("La factura no pueden ser deregistrados.") + "\n\n" + "Ya ha habido un pago." + "\n\n" +
           "Para deschacer una factura pagada, debe \"revertirla\" (ingresarla otra vez con el importe "
           "opuesto)." +
           "\n" + _("menu Records | Copy -ve");
}

QString voucherGoneMessage() {
    return _("Invoice cannot be unposted.") + "\n\n" + _("JV not found... it may have been purged.") +
           "\n\n" +
           _("To undo this invoice, you must \"reverse\" it (enter it again with the opposite amount).") +
           "\n" + _("menu Records | Copy -ve") + "\n" +
           _("You can then remove the invoice and credit from the outstanding list if desired by entering a "
             "\"dummy\" payment for zero amount.");
}

QString closedYearMessage() {
    return QString("El factura es de un año anterior ya cerrado.") + "\n\n" +
           "Ud necesita re-abrir el año antes de poder desregistrar este factura." + "\n" +
           _("Menu File | General | Your Company") + "\n" + _("Change the Fiscal Year.");
}

// The statement must name its parameter :ID; only the presence of a row counts, not its content.
bool exists(engine::Database& db, const QString& sql, qint64 id) {
    engine::Query q(db);
    q.setSql(sql);
    q.setParam("ID", id);
    q.open();
    return !q.isEmpty();
}

// Answers the invoice's voucher with the lowest JVID, or nullopt when it has none. `posted` is
// written only when a voucher is found, so the caller has to initialise it.
std::optional<ledger::Voucher> voucherOf(engine::Database& db, qint64 id, bool* posted) {
    engine::Query q(db);
    q.sql = {"SELECT * FROM JV", "WHERE ARInvoiceID = :ID", "ORDER BY JVID"};
    q.setParam("ID", id);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    *posted = q.fieldByName("Posted").asBoolean();
    return ledger::Voucher::read(q);
}

// For statements whose single parameter is :ID; the number of rows touched is dropped, so deleting
// nothing is not an error here.
void exec(engine::Database& db, const QString& sql, qint64 id) {
    engine::Query q(db);
    q.setSql(sql);
    q.setParam("ID", id);
    q.execSql();
}

}  // namespace

InvoiceUnposting::InvoiceUnposting(engine::Database& db, qint64 invoiceId) : db_(db), id_(invoiceId) {}

bool InvoiceUnposting::confirm(const QDate& today) {
    engine::Query inv(db_);
    inv.sql = {"SELECT InvoiceDate, GLYear FROM ARInv", "WHERE ARInvoiceID = :ID"};
    inv.setParam("ID", id_);
    inv.open();
    // No row means the invoice has been deleted meanwhile; there is nothing to explain, so this
    // ends without a message.
    if (inv.isEmpty())
        return false;
    // The tests form one chain, so the user sees the first reason that applies and no other. An
    // empty text after it means that the invoice may be unposted.
    QString refusal;
    // The comparison is strict: an invoice dated exactly 500 days before today still passes, one
    // of 501 days is refused.
    if (today.addDays(-kMaxAgeDays) > inv.fieldByName("InvoiceDate").asDate())
        refusal = tooOldMessage();
    else if (exists(db_, "SELECT ARInvoiceID FROM ARInvPmt WHERE ARInvoiceID = :ID", id_))
        refusal = paidMessage();
    else if (!exists(db_, "SELECT JVID FROM JV WHERE ARInvoiceID = :ID", id_))
        refusal = voucherGoneMessage();
    else if (inv.fieldByName("GLYear").asInteger() < ledger::companyFiscalYear(db_))
        refusal = closedYearMessage();
    if (!refusal.isEmpty()) {
        ui::dialogs().information(refusal);
        return false;
    }
    return ui::dialogs().yesNo("Desregistrar este factura?", ui::Answer::Yes) == ui::Answer::Yes;
}

// Whatever run() throws as a std::exception comes out as a std::runtime_error with the cause below
// the fixed sentence, so a caller cannot tell the causes apart by type.
void InvoiceUnposting::unpost() {
    try {
        run();
    } catch (const std::exception& e) {
        throw std::runtime_error(
            (QString("La desregistrar falló. Inténtalo de nuevo.") + "\n\n" + ui::errorMessage(e))
                .toStdString());
    }
}

void InvoiceUnposting::run() {
    // Names the eight tables the steps below write; a step that writes another table needs it
    // added here.
    engine::Transaction tx(db_,
                           {"ARInv", "GLActual", "GLHist", "JVDet", "JV", "CBalance", "IHist", "IBalance"});
    // Tested and cleared in one statement, so two workstations cannot both unpost it.
    engine::Query clearPosted(db_);
    clearPosted.sql = {"UPDATE ARInv SET Posted = false", "WHERE ARInvoiceID = :ID AND Posted = true"};
    clearPosted.setParam("ID", id_);
    // No row changed means that `Posted` was already false or the invoice is gone. Throwing before
    // any other write keeps balance and stock from being restored twice.
    if (clearPosted.execSql() == 0)
        throw std::runtime_error("El factura ya ha sido desregistrado por otro usuario.");

    bool voucherPosted = false;
    // Without a voucher the ledger part is skipped and the rest is still undone; confirm() has
    // normally refused that case beforehand.
    if (const auto voucher = voucherOf(db_, id_, &voucherPosted)) {
        // An unposted voucher has not reached the ledger yet, so reversing it would take out
        // amounts that were never added; it is just deleted.
        if (voucherPosted)
            ledger::reverseVoucherInLedger(db_, *voucher);
        // The detail rows go before their header, so no JVDet row is left pointing to a deleted
        // JV.
        exec(db_, "DELETE FROM JVDet WHERE JVID = :ID", voucher->jvid);
        exec(db_, "DELETE FROM JV WHERE JVID = :ID", voucher->jvid);
    }

    engine::Query inv(db_);
    inv.sql = {"SELECT CustomerID, WarehouseID, InvoiceAmount, POSPmtAmount FROM ARInv",
               "WHERE ARInvoiceID = :ID"};
    inv.setParam("ID", id_);
    inv.open();
    // The same amount that posting added: the part not paid at the point of sale. An invoice of
    // 100.00 with 30.00 paid there gives 70.00, and the balance falls by 70.00; a credit note of
    // -100.00 raises it by 100.00.
    const engine::Currency owed =
        inv.fieldByName("InvoiceAmount").asCurrency() - inv.fieldByName("POSPmtAmount").asCurrency();
    if (owed != engine::Currency()) {
        ledger::PartyBalances balances(db_, "CBalance", "CustomerID");
        balances.add(inv.fieldByName("CustomerID").asInteger(), -owed);
        balances.write();
    }

    exec(db_, "DELETE FROM IHist WHERE ARInvoiceID = :ID", id_);
    engine::Query sold(db_);
    // The inner joins and the Inventory test leave only lines whose item type keeps stock, since
    // the others never lowered a quantity.
    sold.sql = {
        "SELECT D.ItemID, D.Quantity FROM ARInvDet D",
        "INNER JOIN Item I ON I.ItemID = D.ItemID INNER JOIN ItemType T ON T.ItemTypeID = I.ItemTypeID",
        "WHERE D.ARInvoiceID = :ID AND T.Inventory = true", "ORDER BY D.Seq"};
    sold.setParam("ID", id_);
    sold.open();
    const qint64 warehouse = inv.fieldByName("WarehouseID").asInteger();
    inventory::StockBalances stock(db_);
    // The sold quantity comes back with its own sign: a line of 3 adds 3 to the invoice's
    // warehouse, a return of -2 takes 2 out again.
    for (sold.first(); !sold.eof(); sold.next())
        stock.add(sold.fieldByName("ItemID").asInteger(), warehouse, sold.fieldByName("Quantity").asFloat());
    stock.write();
    // Must stay the last step: an exception from any line above skips it, and the cleared `Posted`
    // is undone together with the rest.
    tx.commit(true);
}

void explainInvoiceUnposting() {
    ui::dialogs().information(
        "Las facturas registradas impagada (excepto los de años anteriores, pero se puede "
        "reabrir el año) pueden ser desregistrados " +
        _("from the \"Edit\" screen if they need to be edited or deleted."));
}

}  // namespace vorlix::receivables
