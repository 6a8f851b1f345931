// The aged payables reports over invoices and payments as of 30 June 2024.
#include "ap_reports_fixture.h"

#include <map>
#include "payables/reports/APReportSelection.h"
#include "payables/reports/AgedPayablesReports.h"

namespace vorlix::test {
namespace {

using payables::APReportInputs;

// Works out how much of each invoice is still owing on the date here and which age column it falls
// in. The fixture's constructor writes one set of invoices and payments for two vendors; each test
// then selects the date, opens the query and reads either the printed pages or the query's fields.
// The expected totals are sums over that whole set, so a row added or changed in the constructor
// can move the figures in both printing tests.
const QDate kAsOf(2024, 6, 30);

class AgedPayablesTest : public APReportsTest {
  protected:
    AgedPayablesTest() {
        addVendor(1, "V1", "Acme");
        addVendor(2, "V2", "Zed", {}, false, 2);
        // At this rate the 50 owed to the second vendor becomes 40 in the domestic totals.
        exec("UPDATE Currency SET ExchangeRate = 0.8 WHERE CurrencyID = 2");
        exec("UPDATE Vendor SET Phone = '555-0101' WHERE VendorID = 1");
        const QDate june1(2024, 6, 1);
        // This invoice and the next are 30 and 31 days old, the two sides of the limit between the
        // first and second columns.
        addInvoice({10, 1, "AGE30", QDate(2024, 5, 31), 100});
        addInvoice({11, 1, "AGE31", QDate(2024, 5, 30), 101});
        addInvoice({12, 1, "AGE45", kAsOf.addDays(-45), 11});
        // The final false leaves the invoice unposted. The report marks it as such but still
        // counts its 12 in the totals.
        addInvoice({13, 1, "AGE75", kAsOf.addDays(-75), 12, false});
        addInvoice({14, 1, "AGE100", kAsOf.addDays(-100), 13});
        addInvoice({15, 1, "PAIDONDAY", june1, 50});
        // A payment on the as-of date itself counts, so this invoice disappears, while the one
        // paid a day later still owes its full 60.
        addPayment(1, 1, kAsOf, 15, 50);
        addInvoice({16, 1, "PAIDLATER", june1, 60});
        addPayment(2, 1, kAsOf.addDays(1), 16, 60);
        addInvoice({17, 1, "UNPOSTPAY", june1, 70});
        // An unposted payment does not reduce what is owing, so the 70 stays.
        addPayment(3, 1, QDate(2024, 6, 10), 17, 70, false);
        addInvoice({18, 1, "DISCINTIME", june1, 100});
        addPayment(4, 1, QDate(2024, 6, 10), 18, 98);
        addInvoice({19, 1, "DISCLATE", june1, 100});
        addPayment(5, 1, QDate(2024, 6, 11), 19, 98);
        // Both invoices were paid 98 of 100. The payment of 10 June is in time for the discount of
        // 2 and settles its invoice; the one of 11 June is a day late and leaves 2 owing.
        exec("UPDATE APInv SET DiscountTaken = true, DiscountAmount = 2, DiscountDate = '2024-06-10' "
             "WHERE APInvoiceID IN (18, 19)");
        addInvoice({20, 1, "FUTURE", kAsOf.addDays(1), 30});
        addInvoice({21, 1, "OVERPAID", june1, 20});
        // Paying 25 on 20 leaves -5, which is printed in brackets and lowers the vendor's total.
        addPayment(6, 1, QDate(2024, 6, 5), 21, 25);
        addInvoice({30, 2, "Z-1", QDate(2024, 6, 20), 50});
    }
    template <class Rpt>
    QString run(APReportInputs in = {}) {
        // Set on the function's own copy of the inputs, so callers need not give a date and their
        // object stays unchanged.
        in.asOf = kAsOf;
        Rpt rpt(db());
        rpt.select(in);
        rpt.qryAPInv.open();
        return pages(rpt);
    }
};

TEST_P(AgedPayablesTest, AgesWhatIsOwingAsOfTheDate) {
    const QString text = run<payables::TrptAgedPayables>();
    SCOPED_TRACE(text.toStdString());
    // The first vendor's youngest column is 100 + 60 + 70 + 2 - 5 = 227, and the second is 101 +
    // 11 = 112.
    for (const char* line : {"AGE30 | 31 May 24 | 30 | 100.00 | 100.00 | 100.00",
                             "AGE31 | 30 May 24 | 31 | 101.00 | 101.00 | 101.00",
                             "Not Posted | AGE75 | 16 Apr 24 | 75 | 12.00",
                             "PAIDLATER | 01 Jun 24 | 29 | 60.00 | 60.00",
                             "UNPOSTPAY | 01 Jun 24 | 29 | 70.00 | 70.00",
                             "DISCLATE | 01 Jun 24 | 29 | 100.00 | 2.00 | 2.00",
                             "OVERPAID | 01 Jun 24 | 29 | 20.00 | (5.00) | (5.00)",
                             "V1 | Acme   555-0101",
                             "Vendor Totals: | 364.00 | 227.00 | 112.00 | 12.00 | 13.00",
                             "Vendor Totals: | 50.00 | 50.00 | 0.00",
                             "Vendor Totals (Domestic): | 40.00 | 40.00 | 0.00",
                             "Report Totals (Domestic): | 404.00 | 267.00 | 112.00 | 12.00 | 13.00"})
        EXPECT_TRUE(text.contains(line)) << line;
    for (const char* absent : {"PAIDONDAY", "DISCINTIME", "FUTURE"})
        EXPECT_FALSE(text.contains(absent)) << absent;
    EXPECT_TRUE(text.startsWith("Aged Payables | As of 30 Jun 2024\n"));
}

TEST_P(AgedPayablesTest, EachInvoiceFallsUnderItsAgeColumn) {
    payables::TrptAgedPayables rpt(db());
    APReportInputs in;
    in.asOf = kAsOf;
    rpt.select(in);
    rpt.qryAPInv.open();
    // Maps an invoice to the one column that must hold a value; the other three must be null, not
    // zero. Invoices not listed here are skipped.
    const std::map<QString, int> columns{{"AGE30", 1}, {"AGE31", 2}, {"AGE45", 2},
                                         {"AGE75", 3}, {"AGE100", 4}, {"Z-1", 1}};
    int seen = 0;
    for (rpt.qryAPInv.first(); !rpt.qryAPInv.eof(); rpt.qryAPInv.next()) {
        const auto it = columns.find(rpt.qryAPInv.fieldByName("InvoiceNo").asString());
        if (it == columns.end())
            continue;
        ++seen;
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(rpt.qryAPInv.fieldByName(QString("AgePeriod%1Amt").arg(c)).isNull(), c != it->second)
                << it->first.toStdString() << " column " << c;
    }
    // Without this count the loop would also pass if none of the listed invoices turned up.
    EXPECT_EQ(seen, 6);
    // This is the 50 of Z-1 at 0.8. The field is read without moving after the loop, so the check
    // counts on Z-1 being the last row and on the query still standing there.
    EXPECT_TRUE(rpt.qryAPInv.fieldByName("AgePeriod1AmtDomestic").asCurrency() == engine::Currency::fromDouble(40));
}

TEST_P(AgedPayablesTest, SummaryPrintsOneLinePerVendorAndTheSelection) {
    APReportInputs in;
    const QString all = run<payables::TrptAgedPayablesSummary>(in);
    SCOPED_TRACE(all.toStdString());
    EXPECT_TRUE(all.contains("\nV1 | Acme   555-0101 | 364.00 | 227.00 | 112.00 | 12.00 | 13.00\n"));
    EXPECT_TRUE(all.contains("\nV2 | Zed    | 50.00 | 50.00 | 0.00 | 0.00 | 0.00\nDomestic: | 40.00 | 40.00"));
    EXPECT_FALSE(all.contains("AGE30"));

    // With a single currency selected the second vendor drops out, and the report total is
    // expected in that currency, without the domestic label.
    in.currencyId = 1;
    in.currencyName = "Dollar";
    const QString dollars = run<payables::TrptAgedPayablesSummary>(in);
    EXPECT_FALSE(dollars.contains("Zed"));
    EXPECT_TRUE(dollars.contains("Currency: Dollar"));
    EXPECT_TRUE(dollars.contains("Report Totals: | 364.00"));
}

VORLIX_BOTH_BACKENDS(AgedPayablesTest);

}  // namespace
}  // namespace vorlix::test
