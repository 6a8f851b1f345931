// The invoice of a receipt: see ReceiptInvoice.h.
#include "payables/invoices/ReceiptInvoice.h"

#include "engine/Database.h"
#include "engine/Query.h"
#include "shell/services/Rounding.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

// Longest description in characters; receiptInvoiceHeader cuts the joined text to this length.
constexpr int kDescriptionSize = 50;

}  // namespace

// Reads the receipt and its vendor in one query and writes nothing; openInvoiceFromReceipt passes
// the result to fillHeader. The outer join keeps a receipt whose vendor record is missing, with
// the vendor columns null.
ReceiptInvoiceHeader receiptInvoiceHeader(engine::Database& db, qint64 receiptId, const QDate& invoiceDate) {
    engine::Query q(db);
    q.sql = {
        "SELECT R.ReceiptNo, R.PurchaseOrderNo, R.VendorID, V.CurrencyID, V.DiscPC, V.DelayDays, V.DiscDays,",
        "V.DefaultInvDescription FROM IReceipt R LEFT OUTER JOIN Vendor V ON V.VendorID = R.VendorID",
        "WHERE R.ReceiptID = :ReceiptID"};
    q.setParam("ReceiptID", receiptId);
    q.open();
    ReceiptInvoiceHeader h;
    h.receiptId = receiptId;
    // For an unknown receipt the caller gets a header with just receiptId set: the variants are
    // invalid, the dates null and the description empty.
    if (q.isEmpty())
        return h;
    h.vendorId = q.fieldByName("VendorID").value();
    h.currencyId = q.fieldByName("CurrencyID").value();
    if (q.fieldByName("DiscPC").asFloat() > 0)
        h.discPC = q.fieldByName("DiscPC").asFloat();
    // Both dates count from the invoice date, not the receipt's: for an invoice of 1 March,
    // DelayDays 30 gives 31 March and DiscDays 10 gives 11 March.
    h.dueDate = invoiceDate.addDays(q.fieldByName("DelayDays").asInteger());
    const qint64 discDays = q.fieldByName("DiscDays").asInteger();
    if (discDays >= 1)
        h.discountDate = invoiceDate.addDays(discDays);
    // The cut comes after the joining, so a long text loses the end of the vendor's default
    // description before it loses the receipt number.
    h.description = (_("Receipt: ") + q.fieldByName("ReceiptNo").asString() + " " +
                     q.fieldByName("DefaultInvDescription").asString())
                        .left(kDescriptionSize);
    h.purchaseOrderNo = q.fieldByName("PurchaseOrderNo").value();
    return h;
}

// Walks the receipt lines with one query and stores each through a second, prepared once and given
// new parameters per line. A line whose item is missing is still stored, with null accounts,
// because of the outer join.
ReceiptInvoiceLines writeReceiptInvoiceLines(engine::Database& db, qint64 receiptId, qint64 apInvoiceId) {
    engine::Query lines(db), insert(db);
    lines.sql = {
        "SELECT IR.Seq, IR.QtyReceived, IR.UnitCost, I.InventoryGLAccountID, I.InventorySubAccount1ID,",
        "I.InventorySubAccount2ID, I.InventorySubAccount3ID",
        "FROM IRecDet IR LEFT OUTER JOIN Item I ON I.ItemID = IR.ItemID",
        "WHERE IR.ReceiptID = :ReceiptID ORDER BY IR.Seq"};
    lines.setParam("ReceiptID", receiptId);
    lines.open();
    insert.sql = {
        "INSERT INTO APInvDet (APInvoiceID, Seq, GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID,",
        "GLAmount) VALUES (:APInvoiceID, :Seq, :A0, :A1, :A2, :A3, :GLAmount)"};
    ReceiptInvoiceLines result;
    for (lines.first(); !lines.eof(); lines.next()) {
        // Each line is rounded before it is added, so the returned total equals the sum of the
        // stored lines: 3 x 1.333 = 3.999 is stored and added as 4.00.
        const engine::Currency amount =
            shell::RoundCentsCurrency(lines.fieldByName("UnitCost").asCurrency().toDouble() *
                                      lines.fieldByName("QtyReceived").asFloat());
        if (amount == engine::Currency())
            continue;
        const qint64 seq = lines.fieldByName("Seq").asInteger();
        insert.setParam("APInvoiceID", apInvoiceId);
        insert.setParam("Seq", seq);
        insert.setParam("A0", lines.fieldByName("InventoryGLAccountID").value());
        // A1 to A3 take the item's three subaccounts, as A0 took its main account.
        for (int i = 1; i <= 3; ++i)
            insert.setParam(QString("A%1").arg(i),
                            lines.fieldByName(QString("InventorySubAccount%1ID").arg(i)).value());
        insert.setParam("GLAmount", QVariant::fromValue(amount));
        insert.execSql();
        result.amount = result.amount + amount;
        // Overwritten on each stored line, so it ends as the highest Seq plus 1 because the query
        // is ordered by Seq.
        result.nextSeq = int(seq) + 1;
    }
    return result;
}

}  // namespace vorlix::payables
