// The sample's AR invoices: printed, posted and unpaid, so Owing equals the
// invoice amount. Their ledger side is in the unposted journal vouchers, their
// stock side in the inventory history, their totals in the customer balances.
#include "ARInvoiceData.h"
#include "Fillers.h"
#include "SampleTable.h"

#include "ui/language/Translate.h"

namespace vorlix::sample {
namespace {

// Values are held as QVariant so that a slot can carry a Null code and go into the table row
// unchanged.
struct TaxSlot {
    QVariant id, code, rate;
};

// An unused slot has id 0, no code and rate 0.
TaxSlot taxSlot(bool charged, int id, const char* code) {
    // The id stays a real 0 here, unlike the customer table, where a tax that does not apply is
    // stored as Null.
    if (!charged)
        return {0, null(), 0.0};
    // Both sample taxes have the same rate, in percent, and the fixed invoice amounts were worked
    // out with it. A change here would leave those amounts wrong.
    return {id, QString::fromLatin1(code), 7.0};
}

}  // namespace

void fillARInv(const SampleContext& ctx) {
    SampleTable table(ctx.db, "ARInv");
    for (const ARInvoice& inv : sampleARInvoices()) {
        // Also gives the ledger period and year, so they cannot drift from the invoice date.
        const QDate date = ctx.dates.dateOf(inv.date);
        const TaxSlot tax1 = taxSlot(inv.tax1, 1, "G");
        const TaxSlot tax2 = taxSlot(inv.tax2, 2, "P");
        // Needs at least three characters, since the first three are read below. The order
        // matters: invoice 11 has "GHP", so its third amount, 36.75, is the base for P, while the
        // other invoices have P first.
        const QString codes = QString::fromLatin1(inv.taxableCodes);
        table.append({{"ARInvoiceID", inv.id},
                      {"CustomerID", inv.customer},
                      {"InvoiceNo", inv.number},
                      {"WarehouseID", inv.warehouse},
                      {"Description", inv.description ? QVariant(_(inv.description)) : null()},
                      {"InvoiceDate", date},
                      {"InvoiceAmount", money(inv.amount)},
                      {"Owing", money(inv.amount)},
                      {"DiscPC", inv.discPC},
                      {"DiscDays", inv.discDays},
                      {"NetDays", inv.netDays},
                      {"COD", false},
                      {"Prepayment", false},
                      {"PurchaseOrderNo", textOrNull(inv.purchaseOrder)},
                      {"GLPeriod", date.month()},
                      {"GLYear", date.year()},
                      {"Printed", true},
                      {"Posted", true},
                      {"Tax1ID", tax1.id},
                      {"Tax2ID", tax2.id},
                      {"Tax1Code", tax1.code},
                      {"Tax2Code", tax2.code},
                      {"Tax1Rate", tax1.rate},
                      {"Tax2Rate", tax2.rate},
                      {"TaxableAmount1", money(inv.taxable[0])},
                      {"TaxableAmount2", money(inv.taxable[1])},
                      {"TaxableAmount3", money(inv.taxable[2])},
                      {"TaxableAmtCode1", QString(codes[0])},
                      {"TaxableAmtCode2", QString(codes[1])},
                      {"TaxableAmtCode3", QString(codes[2])},
                      // Frozen at posting; home-currency invoices store 0, not Null.
                      {"ExchangeRate", inv.exchangeRate},
                      {"CurrencyID", inv.currency}});
    }
}

// Both counters follow the last sample invoice, id 11 with number 10262. The id and the printed
// number run separately, so both must move when an invoice is added.
void fillARInvCtl(const SampleContext& ctx) {
    SampleTable table(ctx.db, "ARInvCtl");
    table.append({{"NextInvoiceID", 12}, {"NextInvoiceNo", 10263}});
}

// UnitPrice and UnitPriceB4Disc get the same value, so a special price in the data does not show
// as a discount on the line.
void fillARInvDet(const SampleContext& ctx) {
    SampleTable table(ctx.db, "ARInvDet");
    for (const ARInvoiceLine& line : sampleARInvoiceLines()) {
        // Decides three columns at once. Labour is left out of code P, which is why the P base of
        // an invoice with labour is lower than its G base. The note is translated for labour
        // alone, because goods lines have a null pointer there. The cost is looked up for goods
        // alone, because labour has no entry in the cost table.
        const bool goods = isStockedItem(line.item);
        table.append({{"ARInvoiceID", line.invoiceId},
                      {"Seq", line.seq},
                      {"Quantity", line.quantity},
                      {"ItemID", line.item},
                      {"UnitPrice", money(line.unitPrice)},
                      {"TaxCodes", goods ? "PGH" : "GH"},
                      {"Notes", goods ? QString() : _(line.labourNote)},
                      {"UnitCost", goods ? money(saleUnitCost(line.item)) : null()},
                      {"UnitPriceB4Disc", money(line.unitPrice)}});
    }
}

}  // namespace vorlix::sample
