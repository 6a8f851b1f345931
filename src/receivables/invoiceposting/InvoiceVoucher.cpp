// The vouchers of an AR invoice: see InvoiceVoucher.h.
#include "receivables/invoiceposting/InvoiceVoucher.h"

#include "shell/services/Rounding.h"

namespace vorlix::receivables {

namespace {

using engine::Currency;

// Turns an invoice already read into memory into voucher lines, without touching the database.
// invoiceVoucher() walks the invoice's lines, then its taxes, then the receivable, and closes with
// the exchange difference; paymentVoucher() makes the two lines of a point-of-sale payment. Both
// add their lines through Builder, which numbers them and keeps the debit total in step. Credits
// are negative and debits positive, so a correct voucher sums to 0.
bool isSet(const PostingAccount& a) {
    return !a.key.glAccountId.isNull() && a.key.glAccountId.toLongLong() != 0;
}

// Lines have to be added through here and not to `lines` directly, or their numbers and `debits`
// no longer agree with them.
class Builder {
  public:
    explicit Builder(InvoiceVoucher& v) : v_(v) {}
    void add(const PostingAccount& account, Currency amount) {
        v_.lines.push_back({int(v_.lines.size()) + 1, account, amount});
        if (amount > Currency())
            v_.debits += amount;
    }

  private:
    InvoiceVoucher& v_;
};

}  // namespace

Currency InvoiceVoucher::sum() const {
    Currency total;
    for (const InvoiceVoucherLine& line : lines)
        total += line.amount;
    return total;
}

InvoiceVoucher invoiceVoucher(const PostableInvoice& invoice,
                              std::vector<std::optional<Currency>>* unitCosts) {
    InvoiceVoucher v;
    Builder out(v);
    const bool converts = invoice.converts();
    const double rate = invoice.exchangeRate.toDouble();
    Currency difference;  // home amount less document amount of the converted lines
    const auto converted = [&](Currency document) {
        if (!converts)
            return -document;
        // The sign turns here, as sales and taxes are credits. With a rate of 1.25 a document
        // amount of 100.00 becomes -125.00, and `difference` grows by 125.00 - 100.00 = 25.00; the
        // voucher is then -125.00 + 100.00 receivable + 25.00 exchange = 0.
        const Currency home = shell::RoundCentsCurrency(-document.toDouble() * rate);
        difference += -home - document;
        return home;
    };
    if (unitCosts)
        unitCosts->clear();
    for (const PostableLine& line : invoice.lines) {
        const Currency ext = shell::RoundCentsCurrency(line.quantity * line.unitPrice.toDouble());
        out.add(line.sales, converted(ext));
        const Currency cost = shell::RoundCentsCurrency(line.quantity * line.unitCost.toDouble());
        // Cost lines come as a pair or not at all: an item lacking either account posts without
        // them instead of being refused.
        if (line.inventory && isSet(line.cogs) && isSet(line.stock) && cost != Currency()) {
            out.add(line.cogs, cost);
            out.add(line.stock, -cost);
        }
        // One entry per invoice line, stocked or not, so that both lists can be walked with the
        // same index.
        if (unitCosts)
            unitCosts->push_back(line.inventory ? std::optional(line.unitCost) : std::nullopt);
    }
    const InvoiceTaxAmounts taxes = invoiceTaxes(invoice.buckets, invoice.tax1, invoice.tax2);
    if (taxes.tax1 != 0)
        out.add(invoice.tax1Account, converted(Currency::fromDouble(taxes.tax1)));
    if (taxes.tax2 != 0)
        out.add(invoice.tax2Account, converted(Currency::fromDouble(taxes.tax2)));
    // The stored total is used, not a sum of the lines above; if the two disagree, the voucher
    // does not reach 0 and planPosting() refuses it.
    out.add(invoice.receivable, invoice.amount);
    if (difference != Currency())
        out.add(invoice.exchange, difference);
    return v;
}

InvoiceVoucher paymentVoucher(const PostableInvoice& invoice) {
    InvoiceVoucher v;
    Builder out(v);
    out.add(invoice.receivable, -invoice.posAmount);
    out.add(invoice.bank, invoice.posAmount);
    return v;
}

}  // namespace vorlix::receivables
