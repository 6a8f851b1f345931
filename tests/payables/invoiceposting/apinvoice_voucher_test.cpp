// The voucher an AP invoice posts: conversion, the AP and exchange lines, the
// debit total, and which missing currency accounts refuse a run.
#include "payables/invoiceposting/APInvoiceVoucher.h"

#include <gtest/gtest.h>

namespace vorlix::payables {
namespace {

using engine::Currency;

Currency money(double x) {
    return Currency::fromDouble(x);
}

// The AP account is 3 and the gain/loss account 4 unless a test passes a null QVariant to leave it
// unset. The currency is called Euro in every case; it is the rate that decides whether lines are
// converted.
PostableAPInvoice invoice(double amount, std::initializer_list<double> lines, double rate,
                          QVariant gainLoss = 4) {
    PostableAPInvoice i;
    i.id = 7;
    i.vendorId = 2;
    i.number = "A-7";
    i.amount = money(amount);
    i.currency = {2, "Euro", rate, 3, gainLoss};
    int seq = 0;
    for (double line : lines) {
        ledger::NumberedVoucherLine l;
        l.seq = ++seq;
        l.line.glAccountId = 1;
        l.line.amount = money(line);
        i.lines.push_back(l);
    }
    return i;
}

// "seq account amount" per line, then "= JVAmount".
QStringList text(const PostableAPInvoice& i) {
    const auto lines = apInvoiceVoucherLines(i);
    QStringList out;
    for (const auto& l : lines)
        out << QString("%1 %2 %3")
                   .arg(l.seq)
                   .arg(l.line.glAccountId.toString(), l.line.amount.toPlainString());
    // The debit total adds up the positive lines alone, so a credit invoice with -100 and 100
    // gives 100.
    out << "= " + ledger::UnpostedVoucherWriter::debitTotal(lines).toPlainString();
    return out;
}

TEST(APInvoiceVoucher, LinesConvertedTheAPLineNotAndTheDifferenceOnGainLoss) {
    struct Case {
        const char* what;
        PostableAPInvoice invoice;
        QStringList expected;
    };
    // At 1.3 the lines come to 390 + 260 = 650, which is 150 more than the AP line, so the
    // exchange line is -150 and the debit total exceeds the invoice. In the rounding case 0.01 *
    // 1.5 = 0.015 becomes 0.02, and the extra cent goes to account 4.
    const Case cases[] = {
        {"home currency", invoice(200, {120, 80}, 1), {"1 1 120", "2 1 80", "3 3 -200", "= 200"}},
        {"rate 0 converts nothing", invoice(200, {120, 80}, 0), {"1 1 120", "2 1 80", "3 3 -200", "= 200"}},
        {"rate 0.9", invoice(200, {120, 80}, 0.9), {"1 1 108", "2 1 72", "3 3 -200", "4 4 20", "= 200"}},
        {"rate 1.3", invoice(500, {300, 200}, 1.3), {"1 1 390", "2 1 260", "3 3 -500", "4 4 -150", "= 650"}},
        {"0.015 rounds away from zero",
         invoice(0.01, {0.01}, 1.5),
         {"1 1 0.02", "2 3 -0.01", "3 4 -0.01", "= 0.02"}},
        {"a credit invoice", invoice(-100, {-100}, 1), {"1 1 -100", "2 3 100", "= 100"}},
        {"no lines", invoice(50, {}, 0.9), {"1 3 -50", "= 0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.invoice), c.expected) << c.what;
}

TEST(APInvoiceVoucher, TheLinesKeepTheirSeqAndAccountKey) {
    PostableAPInvoice i = invoice(10, {4, 6}, 1);
    // The gap in the numbers shows that lines are not renumbered: the AP line takes the last seq
    // plus one, 9 + 1 = 10. It also carries no sub-account over from the line before it.
    i.lines[0].seq = 5;
    i.lines[1].seq = 9;
    i.lines[1].line.subAccount2Id = 12;
    const auto lines = apInvoiceVoucherLines(i);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].seq, 9);
    EXPECT_EQ(lines[1].line.subAccount2Id, QVariant(12));
    EXPECT_EQ(lines[2].seq, 10);
    EXPECT_TRUE(lines[2].line.subAccount1Id.isNull());
}

TEST(APInvoiceVoucher, MissingAccountsAreNamedOncePerCurrencyOnlyWhereALineNeedsThem) {
    PostableAPInvoice noAP = invoice(10, {10}, 1);
    // Both accounts are missing, yet only the AP account is reported: at rate 1 there is no
    // exchange difference to book. The invoice is passed twice to show that its currency is named
    // once.
    noAP.currency = {1, "Dollar", 1, QVariant(), QVariant()};
    const std::vector<PostableAPInvoice> refused{invoice(200, {120, 80}, 0.9, QVariant()), noAP, noAP};
    // One message lists the currencies in the order their invoices come, so the user can mend them
    // together.
    EXPECT_EQ(missingCurrencyAccounts(refused),
              "Currency 'Euro' has no Gain/Loss Exchange Account.\nCurrency 'Dollar' has no AP Account.\n"
              "Nothing has been posted.");

    // A converted invoice whose conversion leaves no difference needs no gain/loss account.
    const std::vector<PostableAPInvoice> accepted{invoice(0, {0}, 0.9, QVariant()),
                                                  invoice(10, {10}, 1, QVariant())};
    // The second invoice passes because rate 1 converts nothing; its AP account is still needed
    // and is set.
    EXPECT_EQ(missingCurrencyAccounts(accepted), "");
}

}  // namespace
}  // namespace vorlix::payables
