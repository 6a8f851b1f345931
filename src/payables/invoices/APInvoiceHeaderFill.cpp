// The AP invoice header's own fields: see APInvoiceHeaderFill.h.
#include "payables/invoices/APInvoiceHeaderFill.h"

#include "engine/Dataset.h"
#include "engine/Field.h"

namespace vorlix::payables {

using engine::Currency;

namespace {

// An empty money field counts as zero here, so followAmounts can subtract without testing each
// field for null first.
Currency headerAmountOf(const engine::Field& f) {
    return f.isNull() ? Currency() : f.asCurrency();
}

// Turns nullopt into an invalid QVariant, so a missing discount stays distinct from a discount of
// 0.00.
QVariant headerMoney(std::optional<Currency> amount) {
    return amount ? QVariant::fromValue(*amount) : QVariant();
}

}  // namespace

// Copies the terms of the vendor in VendorID over whatever the header held. With a vendor,
// DiscountAmount is left alone here, because followAmounts derives it from the DiscPC written
// below.
void applyVendorTerms(engine::Dataset& h) {
    const engine::Field& vendorId = h.fieldByName("VendorID");
    if (vendorId.isNull()) {
        for (const char* field :
             {"Description", "CurrencyID", "DiscPC", "DiscountAmount", "DueDate", "DiscountDate"})
            h.fieldByName(field).clear();
        return;
    }
    const VendorTerms terms = VendorTerms::read(h.database(), vendorId.asInteger());
    h.fieldByName("Description").setValue(terms.defaultDescription);
    h.fieldByName("CurrencyID").setValue(terms.currencyId);
    // A vendor without a discount gets an empty percentage instead of 0.
    h.fieldByName("DiscPC").setValue(terms.discPC > 0 ? QVariant(terms.discPC) : QVariant());
    const QDate invoiceDate = h.fieldByName("InvoiceDate").asDate();
    // Without an invoice date both dates keep their values; followInvoiceDate sets them once a
    // date is entered.
    if (invoiceDate.isValid()) {
        h.fieldByName("DueDate").setValue(terms.dueDate(invoiceDate));
        h.fieldByName("DiscountDate").setValue(terms.discountDate(invoiceDate));
    }
}

void followInvoiceDate(engine::Dataset& h, int yearEndMonth) {
    const QDate date = h.fieldByName("InvoiceDate").asDate();
    if (!date.isValid())
        return;
    if (!h.fieldByName("VendorID").isNull()) {
        const VendorTerms terms = VendorTerms::read(h.database(), h.fieldByName("VendorID").asInteger());
        h.fieldByName("DueDate").setValue(terms.dueDate(date));
        // Unlike applyVendorTerms, which writes a null when the vendor gives no discount days,
        // this keeps a discount date already in the header.
        if (terms.discDays > 0)
            h.fieldByName("DiscountDate").setValue(terms.discountDate(date));
    }
    // The period depends only on the date and the year-end month, so it is set even before a
    // vendor is chosen.
    const auto period = ledger::fiscalPeriodOf(date, yearEndMonth);
    h.fieldByName("GLPeriod").setValue(period.period);
    h.fieldByName("GLYear").setValue(period.year);
}

void followAmounts(engine::Dataset& h) {
    const Currency amount = headerAmountOf(h.fieldByName("InvoiceAmount"));
    const Currency owing =
        owingOf(amount, headerAmountOf(h.fieldByName("PaidAmount")),
                headerAmountOf(h.fieldByName("DiscountAmount")), h.fieldByName("DiscountTaken").asBoolean());
    h.fieldByName("Owing").setValue(QVariant::fromValue(owing));
    const double discPC = h.fieldByName("DiscPC").asFloat();
    // With an empty or zero percentage the discount amount in the header is kept. With a
    // percentage, an invoice amount of zero empties it.
    if (discPC > 0)
        h.fieldByName("DiscountAmount").setValue(headerMoney(discountAmount(amount, discPC)));
}

APInvoiceHeader readAPInvoiceHeader(const engine::Dataset& h, int lineCount, Currency linesTotal) {
    APInvoiceHeader header;
    header.invoiceNo = h.fieldByName("InvoiceNo").asString();
    // An empty amount stays nullopt, since checkAPInvoiceHeader refuses an empty amount but
    // accepts an entered 0.00.
    if (!h.fieldByName("InvoiceAmount").isNull())
        header.invoiceAmount = h.fieldByName("InvoiceAmount").asCurrency();
    header.period = {int(h.fieldByName("GLYear").asInteger()), int(h.fieldByName("GLPeriod").asInteger())};
    header.invoiceDate = h.fieldByName("InvoiceDate").asDate();
    header.lineCount = lineCount;
    header.linesTotal = linesTotal;
    // The vendor is looked up again at this point, so one deleted after being chosen is noticed by
    // the header check.
    header.vendorExists = VendorTerms::read(h.database(), h.fieldByName("VendorID").asInteger()).found;
    return header;
}

}  // namespace vorlix::payables
