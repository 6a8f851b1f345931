// The 34 unposted vouchers, generated on a day of every month of the year:
// numbered 1001-1034, each balanced, each amount its debit total, each in the
// period of its date, and the opening voucher's activity scaled by the month.
#include "sample_test_support.h"

#include <map>

namespace vorlix::sample::test {
namespace {

using engine::Currency;

// Generates the sample on the 15th of each month of 2026 and checks that the vouchers balance, are
// numbered without gaps and fall in the period of their date, whatever the month. The detail lines
// are totalled by voucher id first, and the voucher headers are then compared with those totals. A
// separate test follows each invoice voucher back to its invoice.
class SampleVouchers : public SampleCompanyTest, public ::testing::WithParamInterface<int> {};

TEST_P(SampleVouchers, BalanceAndCarryTheirDebitTotal) {
    const QDate today(2026, GetParam(), 15);
    generate("United States", today);

    std::map<int, Currency> balance, debits;
    std::map<int, int> lineCount;
    const Rows lines = rows("JVDet");
    ASSERT_EQ(lines.size(), 267u);
    for (const QVariantMap& line : lines) {
        const int jv = line.value("JVID").toInt();
        const Currency a = amount(line.value("GLAmount"));
        balance[jv] += a;
        // Debits are the positive amounts, so only these count toward the voucher's amount;
        // credits enter the balance alone.
        if (a > Currency())
            debits[jv] += a;
        // The line numbers must start at 1 in each voucher and rise by one in the order the rows
        // are read.
        EXPECT_EQ(line.value("Seq").toInt(), ++lineCount[jv]) << jv;
        EXPECT_TRUE(line.value("SubAccount1ID").isNull());
    }

    const Rows vouchers = rows("JV");
    ASSERT_EQ(vouchers.size(), 34u);
    for (int i = 0; i < 34; ++i) {
        const QVariantMap& jv = vouchers.at(i);
        SCOPED_TRACE(i);
        // Ids start at 0 and numbers at 1001, so id 33 is voucher 1034.
        EXPECT_EQ(jv.value("JVID").toInt(), i);
        EXPECT_EQ(jv.value("JVNumber").toInt(), 1001 + i);
        EXPECT_FALSE(jv.value("Posted").toBool());
        EXPECT_EQ(balance[i], Currency());
        EXPECT_EQ(amount(jv.value("JVAmount")), debits[i]);
        const QDate date = jv.value("TransDate").toDate();
        EXPECT_EQ(jv.value("GLYear").toInt(), date.year());
        EXPECT_EQ(jv.value("GLPeriod").toInt(), date.month());
    }

    // The opening voucher grows with the month two back. For January that is November, so m is 11
    // and the amount is 70725 * 11 + 271719 = 1049694.
    const int m = today.addMonths(-2).month();
    EXPECT_EQ(lineCount[0], 33);
    EXPECT_EQ(amount(vouchers.at(0).value("JVAmount")), Currency::fromDouble(70725.0 * m + 271719));
    // It is dated the last day of that month: from 1 January, one month back is 1 December, and
    // one day less is 30 November.
    EXPECT_EQ(vouchers.at(0).value("TransDate").toDate(),
              QDate(today.year(), today.month(), 1).addMonths(-1).addDays(-1));
    EXPECT_EQ(vouchers.at(33).value("TransDate").toDate(), QDate(today.year(), today.month(), 8));
}

// The end of the range is not included, so this gives months 1 to 12.
INSTANTIATE_TEST_SUITE_P(EveryMonth, SampleVouchers, ::testing::Range(1, 13));

TEST_F(SampleCompanyTest, InvoiceVouchersNameTheirInvoices) {
    generate("Otro", QDate(2026, 1, 15));
    const Rows vouchers = rows("JV");
    const Rows apInvoices = rows("APInv");
    const Rows arInvoices = rows("ARInv");
    int ap = 0, ar = 0;
    for (const QVariantMap& jv : vouchers) {
        const QString source = jv.value("Source").toString();
        if (source == "GL") {
            EXPECT_TRUE(jv.value("VendorID").isNull() && jv.value("CustomerID").isNull());
            continue;
        }
        const bool isAP = source == "AP";
        // The invoice id is used as a position in the list, which works only while the ids start
        // at 0 and have no gaps.
        const QVariantMap& inv = isAP ? apInvoices.at(jv.value("APInvoiceID").toInt())
                                      : arInvoices.at(jv.value("ARInvoiceID").toInt());
        // A null id would read as 0 and quietly match the first invoice, so it has to be ruled out
        // separately.
        EXPECT_FALSE((isAP ? jv.value("APInvoiceID") : jv.value("ARInvoiceID")).isNull());
        EXPECT_EQ(jv.value("TransType").toString(), "Inv");
        EXPECT_EQ(jv.value("TransDescription").toString(),
                  QString("Factura %1 %2").arg(source, inv.value("InvoiceNo").toString()));
        EXPECT_EQ(jv.value("TransDate"), inv.value("InvoiceDate"));
        const char* party = isAP ? "VendorID" : "CustomerID";
        EXPECT_EQ(jv.value(party).toInt(), inv.value(party).toInt());
        ++(isAP ? ap : ar);
    }
    // Each invoice has one voucher; the 24 here leave 10 of the 34 with source GL.
    EXPECT_EQ(ap, 12);
    EXPECT_EQ(ar, 12);
}

}  // namespace
}  // namespace vorlix::sample::test
