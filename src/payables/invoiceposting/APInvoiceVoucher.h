// The journal voucher an AP invoice posts: its distribution lines converted to
// the home currency, the vendor credit on the currency's AP account in invoice
// currency, and the exchange difference on the currency's gain/loss account.
// Pure computation: the posting reads the invoices and writes what this gives.
#pragma once

#include "ledger/vouchers/posting/LedgerWriter.h"
#include "ledger/vouchers/posting/UnpostedVoucherWriter.h"

#include <QDate>
#include <vector>

namespace vorlix::payables {

struct APInvoiceCurrency {
    QVariant id;   // Null when the invoice has none
    QString name;  // empty when the currency row is gone
    double exchangeRate = 0;
    QVariant apAccountId, gainLossAccountId;  // Null when not set
};

struct PostableAPInvoice {
    qint64 id = 0;
    qint64 vendorId = 0;
    QString number;
    QDate date;
    engine::Currency amount;
    ledger::FiscalPeriod period;
    APInvoiceCurrency currency;
    std::vector<ledger::NumberedVoucherLine> lines;  // in Seq order
};

// A line amount in the home currency: rounded to cents half away from zero
// when the rate is neither 0 nor 1, else unchanged.
engine::Currency homeAmount(engine::Currency amount, double exchangeRate);

// The voucher lines in Seq order: one per distribution line (converted), the
// AP line (-amount) at the last line's Seq + 1, and, when conversion changed
// the lines' sum, the exchange line -(converted - unconverted) at Seq + 2.
std::vector<ledger::NumberedVoucherLine> apInvoiceVoucherLines(const PostableAPInvoice& invoice);

// The header: the invoice's period, date and ids, Source "AP", TransType "Inv",
// text "AP Invoice " + number.
ledger::Voucher apInvoiceVoucherHeader(const PostableAPInvoice& invoice);

// The refusal of a run whose vouchers would carry a line without account: one
// line per currency and missing account, then "Nothing has been posted.";
// empty when every account is there.
QString missingCurrencyAccounts(const std::vector<PostableAPInvoice>& invoices);

}  // namespace vorlix::payables
