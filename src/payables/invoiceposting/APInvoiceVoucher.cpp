// The voucher of an AP invoice: see APInvoiceVoucher.h.
#include "payables/invoiceposting/APInvoiceVoucher.h"

#include "shell/services/Rounding.h"
#include "ui/language/Translate.h"

#include <QSet>

namespace vorlix::payables {

namespace {

using engine::Currency;

// Carries just Seq, account and amount; the remaining fields keep their defaults. It serves the AP
// and exchange lines, which have no distribution line to copy from.
ledger::NumberedVoucherLine accountLine(int seq, const QVariant& account, Currency amount) {
    ledger::NumberedVoucherLine l;
    l.seq = seq;
    l.line.glAccountId = account;
    l.line.amount = amount;
    return l;
}

// An id of 0 counts as not set, just like Null.
bool missing(const QVariant& account) {
    return account.isNull() || account.toLongLong() == 0;
}

QString currencyName(const APInvoiceCurrency& c) {
    return c.name.isEmpty() ? c.id.toString() : c.name;
}

}  // namespace

// A rate of 0 means that no rate is set: multiplying by it would wipe out the amount, so the
// amount passes unchanged. At 1.25, 60.00 becomes 75.00.
Currency homeAmount(Currency amount, double exchangeRate) {
    if (exchangeRate == 0 || exchangeRate == 1)
        return amount;
    return shell::RoundCentsCurrency(exchangeRate * amount.toDouble());
}

// Lines of 60.00 and 40.00 (Seq 1 and 2) on an invoice of 100.00 at rate 1.25 give 75.00, 50.00,
// -100.00 at Seq 3 and -25.00 at Seq 4, which add up to zero. The voucher balances exactly when
// the unconverted lines add up to the invoice amount.
std::vector<ledger::NumberedVoucherLine> apInvoiceVoucherLines(const PostableAPInvoice& invoice) {
    std::vector<ledger::NumberedVoucherLine> lines;
    lines.reserve(invoice.lines.size() + 2);
    Currency difference;
    for (const ledger::NumberedVoucherLine& source : invoice.lines) {
        ledger::NumberedVoucherLine l = source;
        l.line.amount = homeAmount(source.line.amount, invoice.currency.exchangeRate);
        l.line.description.clear();
        // Summed from the rounded amounts, so the exchange line also takes up the cents that
        // rounding moves.
        difference += l.line.amount - source.line.amount;
        lines.push_back(std::move(l));
    }
    // Relies on the lines being in Seq order; without lines the AP line gets Seq 1.
    const int lastSeq = invoice.lines.empty() ? 0 : invoice.lines.back().seq;
    lines.push_back(accountLine(lastSeq + 1, invoice.currency.apAccountId, -invoice.amount));
    if (difference != Currency())
        lines.push_back(accountLine(lastSeq + 2, invoice.currency.gainLossAccountId, -difference));
    return lines;
}

ledger::Voucher apInvoiceVoucherHeader(const PostableAPInvoice& invoice) {
    ledger::Voucher v;
    v.period = invoice.period;
    v.source = "AP";
    v.transType = "Inv";
    v.transDate = invoice.date;
    v.description = _("AP Invoice ") + invoice.number;
    v.documentIds[0] = invoice.vendorId;
    v.documentIds[1] = invoice.id;
    return v;
}

// Many invoices can share a currency, so each distinct message is kept once, in the order first
// met.
QString missingCurrencyAccounts(const std::vector<PostableAPInvoice>& invoices) {
    QStringList problems;
    QSet<QString> told;
    auto tell = [&](const QString& problem) {
        if (!told.contains(problem)) {
            told.insert(problem);
            problems << problem;
        }
    };
    for (const PostableAPInvoice& invoice : invoices) {
        const APInvoiceCurrency& c = invoice.currency;
        if (missing(c.apAccountId))
            tell(_("Currency '%1' has no AP Account.").arg(currencyName(c)));
        // One line more than the distribution lines is the AP line; a second one is the exchange
        // line. The gain/loss account is thus demanded only when an amount would go to it.
        if (missing(c.gainLossAccountId) && apInvoiceVoucherLines(invoice).size() > invoice.lines.size() + 1)
            tell(_("Currency '%1' has no Gain/Loss Exchange Account.").arg(currencyName(c)));
    }
    if (problems.isEmpty())
        return {};
    return problems.join('\n') + "\n" + _("Nothing has been posted.");
}

}  // namespace vorlix::payables
