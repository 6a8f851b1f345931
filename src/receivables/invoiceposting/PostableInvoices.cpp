// Reading the invoices to post: see PostableInvoices.h.
#include "receivables/invoiceposting/PostableInvoices.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "ui/language/Translate.h"

#include <unordered_map>

namespace vorlix::receivables {

namespace {

// Loads the invoices that are printed and not posted, complete enough for the vouchers to be
// worked out without another query. postableInvoices() reads all headers first, remembers each
// one's place by its id, then reads all lines in a second query and hands each to its header.
// Missing currencies, taxes, banks and items come through as Null accounts instead of dropping the
// row, so that the later check can name what is missing. postableCount() uses the same condition,
// and the three WHERE clauses have to change together.
constexpr int kWeightedAverage = 1;

using Role = PostingAccount::Role;

// Builds the four column names from `prefix`: "Sales" reads SalesGLAccountID and
// SalesSubAccount1ID to SalesSubAccount3ID. The values stay QVariants, so a Null account is still
// recognisable as missing when the voucher is checked.
PostingAccount account(const engine::Dataset& q, const QString& prefix, Role role, const QString& owner) {
    PostingAccount a;
    a.key.glAccountId = q.fieldByName(prefix + "GLAccountID").value();
    a.key.subAccount1Id = q.fieldByName(prefix + "SubAccount1ID").value();
    a.key.subAccount2Id = q.fieldByName(prefix + "SubAccount2ID").value();
    a.key.subAccount3Id = q.fieldByName(prefix + "SubAccount3ID").value();
    a.role = role;
    a.owner = owner;
    return a;
}

// For accounts stored without sub-accounts, as those of currencies, taxes and banks are here; the
// sub-account keys keep their defaults.
PostingAccount plainAccount(const engine::Dataset& q, const QString& field, Role role, const QString& owner) {
    PostingAccount a;
    a.key.glAccountId = q.fieldByName(field).value();
    a.role = role;
    a.owner = owner;
    return a;
}

PostableInvoice readHeader(const engine::Query& q) {
    PostableInvoice inv;
    inv.id = q.fieldByName("ARInvoiceID").asInteger();
    inv.invoiceNo = q.fieldByName("InvoiceNo").asString();
    inv.customerId = q.fieldByName("CustomerID").value();
    inv.warehouseId = q.fieldByName("WarehouseID").value();
    inv.amount = q.fieldByName("InvoiceAmount").asCurrency();
    inv.period = {int(q.fieldByName("GLYear").asInteger()), int(q.fieldByName("GLPeriod").asInteger())};
    inv.date = q.fieldByName("InvoiceDate").asDate();
    // Kept as a QVariant, since Null tells a missing currency row from a stored rate.
    inv.exchangeRate = q.fieldByName("ExchangeRate").value();
    const QString currency = q.fieldByName("CurrencyName").asString();
    inv.receivable = plainAccount(q, "ARGLAccountID", Role::Receivable, currency);
    inv.exchange = plainAccount(q, "GainLossExchangeGLAccntID", Role::Exchange, currency);
    inv.buckets = TaxableBuckets::read(q);
    // Code and rate come from the invoice's own row, name and account from the Tax row as it is
    // now. A rate changed in the tax table therefore does not alter an invoice already written,
    // but a changed account is used.
    for (int i : {1, 2}) {
        InvoiceTax& tax = i == 1 ? inv.tax1 : inv.tax2;
        tax.code = q.fieldByName(QString("Tax%1Code").arg(i)).asString();
        // The %1 in the column name becomes 1 or 2, which must match the columns and aliases
        // selected in postableInvoices().
        tax.rate = q.fieldByName(QString("Tax%1Rate").arg(i)).asFloat();
        (i == 1 ? inv.tax1Account : inv.tax2Account) =
            plainAccount(q, QString("Tax%1GLAccountID").arg(i), Role::Tax,
                         q.fieldByName(QString("Tax%1Name").arg(i)).asString());
    }
    inv.posAmount = q.fieldByName("POSPmtAmount").asCurrency();
    inv.posPaidBy = q.fieldByName("POSPmtPaidBy").value();
    inv.posBankId = q.fieldByName("POSPmtBankID").value();
    inv.posReference = q.fieldByName("POSPmtReference").asString();
    inv.bank = plainAccount(q, "BankGLAccountID", Role::Bank, q.fieldByName("BankName").asString());
    return inv;
}

PostableLine readLine(const engine::Query& q) {
    PostableLine line;
    line.seq = int(q.fieldByName("Seq").asInteger());
    line.itemId = q.fieldByName("ItemID").value();
    line.itemNo = q.fieldByName("ItemNo").asString();
    if (line.itemNo.isEmpty())  // the item is gone: the refusal names its id
        line.itemNo = line.itemId.toString();
    line.quantity = q.fieldByName("Quantity").asFloat();
    line.unitPrice = q.fieldByName("UnitPrice").asCurrency();
    line.inventory = q.fieldByName("Inventory").asBoolean();
    // Costing method 1 takes WgtAvgCost; any other value takes StandardCost.
    line.unitCost = q.fieldByName("CostingMethod").asInteger() == kWeightedAverage
                        ? q.fieldByName("WgtAvgCost").asCurrency()
                        : q.fieldByName("StandardCost").asCurrency();
    line.sales = account(q, "Sales", Role::Sales, line.itemNo);
    line.cogs = account(q, "COGS", Role::Cogs, line.itemNo);
    line.stock = account(q, "Inventory", Role::Inventory, line.itemNo);
    return line;
}

}  // namespace

// There is no default case, so a compiler that warns about unhandled enumerators points here when
// a role is added.
QString PostingAccount::what() const {
    switch (role) {
        case Role::Sales:
            return _("the sales account of item '%1'").arg(owner);
        case Role::Cogs:
            return _("the cost of sales account of item '%1'").arg(owner);
        case Role::Inventory:
            return _("the inventory account of item '%1'").arg(owner);
        case Role::Receivable:
            return _("the receivable account of currency '%1'").arg(owner);
        case Role::Exchange:
            return _("the exchange account of currency '%1'").arg(owner);
        case Role::Tax:
            return _("the account of tax '%1'").arg(owner);
        case Role::Bank:
            return _("the account of bank '%1'").arg(owner);
    }
    return {};
}

// A Null rate reads as 0 and so counts as no conversion, like a rate of 1; 1.25 or 0.8 converts.
bool PostableInvoice::converts() const {
    const double rate = exchangeRate.toDouble();
    return rate != 0 && rate != 1;
}

int postableCount(engine::Database& db) {
    engine::Query q(db);
    q.sql = {"SELECT COUNT(*) AS Postable FROM ARInv", "WHERE (Posted = false) AND (Printed = true)"};
    q.open();
    // COUNT(*) without grouping gives exactly one row, 0 included, so no test for an empty result
    // is needed.
    return int(q.fieldByName("Postable").asInteger());
}

std::vector<PostableInvoice> postableInvoices(engine::Database& db) {
    std::vector<PostableInvoice> invoices;
    // Holds positions in `invoices` and not pointers, because the vector moves its elements when
    // it grows.
    std::unordered_map<qint64, size_t> at;
    engine::Query headers(db);
    // The outer joins keep an invoice whose currency, tax or bank row is missing. With inner joins
    // it would silently stay unposted, with no message naming the gap.
    headers.sql = {
        "SELECT I.ARInvoiceID, I.InvoiceNo, I.CustomerID, I.WarehouseID, I.InvoiceAmount, I.GLYear,",
        "I.GLPeriod, I.InvoiceDate, I.Tax1Code, I.Tax2Code, I.Tax1Rate, I.Tax2Rate,",
        "I.TaxableAmount1, I.TaxableAmount2, I.TaxableAmount3, I.TaxableAmtCode1, I.TaxableAmtCode2,",
        "I.TaxableAmtCode3, I.POSPmtAmount, I.POSPmtPaidBy, I.POSPmtReference, I.POSPmtBankID,",
        "C.CurrencyName, C.ExchangeRate, C.ARGLAccountID, C.GainLossExchangeGLAccntID,",
        "T1.TaxName AS Tax1Name, T1.TaxGLAccountID AS Tax1GLAccountID,",
        "T2.TaxName AS Tax2Name, T2.TaxGLAccountID AS Tax2GLAccountID, B.BankName, B.BankGLAccountID",
        "FROM ARInv I LEFT OUTER JOIN Currency C ON C.CurrencyID = I.CurrencyID",
        "LEFT OUTER JOIN Tax T1 ON T1.TaxID = I.Tax1ID",
        "LEFT OUTER JOIN Tax T2 ON T2.TaxID = I.Tax2ID",
        "LEFT OUTER JOIN Bank B ON B.BankID = I.POSPmtBankID",
        "WHERE (I.Posted = false) AND (I.Printed = true)",
        "ORDER BY I.ARInvoiceID"};
    headers.open();
    {
        // The block ends the sequential read of the headers before the query for the lines is
        // opened.
        engine::SequentialRead bulk(headers);
        for (headers.first(); !headers.eof(); headers.next()) {
            invoices.push_back(readHeader(headers));
            at.emplace(invoices.back().id, invoices.size() - 1);
        }
    }
    engine::Query lines(db);
    // Item and ItemType are outer joins too: a line of a deleted item has to arrive, since without
    // it the voucher would lack that sale. The order by Seq becomes the order of the voucher's
    // lines.
    lines.sql = {"SELECT D.ARInvoiceID, D.Seq, D.ItemID, D.Quantity, D.UnitPrice, I.ItemNo, I.WgtAvgCost,",
                 "I.StandardCost, I.SalesGLAccountID, I.SalesSubAccount1ID, I.SalesSubAccount2ID,",
                 "I.SalesSubAccount3ID, I.COGSGLAccountID, I.COGSSubAccount1ID, I.COGSSubAccount2ID,",
                 "I.COGSSubAccount3ID, I.InventoryGLAccountID, I.InventorySubAccount1ID,",
                 "I.InventorySubAccount2ID, I.InventorySubAccount3ID, T.Inventory, T.CostingMethod",
                 "FROM ARInvDet D INNER JOIN ARInv A ON A.ARInvoiceID = D.ARInvoiceID",
                 "LEFT OUTER JOIN Item I ON I.ItemID = D.ItemID",
                 "LEFT OUTER JOIN ItemType T ON T.ItemTypeID = I.ItemTypeID",
                 "WHERE (A.Posted = false) AND (A.Printed = true)",
                 "ORDER BY D.ARInvoiceID, D.Seq"};
    lines.open();
    engine::SequentialRead bulk(lines);
    for (lines.first(); !lines.eof(); lines.next()) {
        // Lines find their header by id, so an invoice without lines simply keeps an empty list.
        const auto found = at.find(lines.fieldByName("ARInvoiceID").asInteger());
        if (found != at.end())  // else printed after the headers were read: the next run posts it
            invoices[found->second].lines.push_back(readLine(lines));
    }
    return invoices;
}

}  // namespace vorlix::receivables
