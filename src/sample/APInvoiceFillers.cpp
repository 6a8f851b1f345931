// The sample's AP invoices: posted and unpaid, so Owing equals the invoice
// amount. Only the two tax remittances name the profile's taxes.
#include "APInvoiceData.h"
#include "Fillers.h"
#include "SampleTable.h"

#include "ui/language/Translate.h"

namespace vorlix::sample {
namespace {

// The description pointer is null on the remittance rows, so their text is built here and the
// pointer is read for Text rows alone.
QString description(const APInvoice& inv, bool unitedStates) {
    switch (inv.descriptionKind) {
        case APDescription::Tax1Remittance:
            // The label must match the one the chart of accounts gives tax 1 in the same profile.
            // The Spanish wording is stored as written, without translation.
            return QStringLiteral("Declaracion de impuestos (%1)").arg(unitedStates ? "Tax1" : "IVA");
        case APDescription::Tax2Remittance:
            return QStringLiteral("Declaracion de impuestos (%1)").arg(unitedStates ? "Tax2" : "Impu2");
        case APDescription::Text:
            break;
    }
    // Translated while the table is filled, so the stored text keeps the language in use at that
    // moment.
    return _(inv.description);
}

}  // namespace

void fillAPInv(const SampleContext& ctx) {
    SampleTable table(ctx.db, "APInv");
    for (const APInvoice& inv : sampleAPInvoices()) {
        // The ledger period and year come from this invoice date, not from the due date. The tax
        // remittances are dated at the end of the previous month and fall due in the current one,
        // yet belong to the previous period. In January that also means the previous year.
        const QDate date = ctx.dates.dateOf(inv.date);
        table.append({{"APInvoiceID", inv.id},
                      {"VendorID", inv.vendor},
                      {"InvoiceNo", apInvoiceNumber(inv, ctx.dates)},
                      {"Description", description(inv, ctx.unitedStates())},
                      {"InvoiceDate", date},
                      {"DueDate", ctx.dates.dateOf(inv.dueDate)},
                      {"InvoiceAmount", money(inv.amount)},
                      {"Owing", money(inv.amount)},
                      {"PurchaseOrderNo", textOrNull(inv.purchaseOrder)},
                      {"GLPeriod", date.month()},
                      {"GLYear", date.year()},
                      {"Posted", true},
                      {"CurrencyID", inv.currency},
                      {"ReceiptID", inv.receipt ? QVariant(inv.receipt) : null()}});
    }
}

// The sample uses ids 0 to 11, so 12 is the next free one. Raise it when an invoice is added to
// the data.
void fillAPInvCtl(const SampleContext& ctx) {
    SampleTable table(ctx.db, "APInvCtl");
    table.append({{"NextInvoiceID", 12}});
}

void fillAPInvDet(const SampleContext& ctx) {
    SampleTable table(ctx.db, "APInvDet");
    for (const APInvoiceLine& line : sampleAPInvoiceLines())
        table.append({{"APInvoiceID", line.invoiceId},
                      {"Seq", line.seq},
                      {"GLAccountID", line.account},
                      {"GLAmount", money(line.amount)}});
}

}  // namespace vorlix::sample
