// The aged receivables, detailed and summary, generated on both backends and
// read back as page text.
#include "receivables/reports/AgedReceivablesReport.h"
#include "report_fixture.h"

#include "support/TestDatabase.h"

namespace vorlix::receivables {
namespace {

// Every invoice and payment date in the fixture is an offset from this day, so an offset of -45 is
// also the invoice's expected Age of 45.
const QDate kAsOf(2026, 6, 30);

// Each invoice set up here checks one rule of the as-of calculation. The tests differ only in
// layout, minimums and exchange rate, so changing an amount here shifts the expected totals in
// several of them.
class AgedReceivables : public test::ReceivablesReportTest {
  protected:
    AgedReceivables() {
        customer(1, "C1", "Alpha", 2, 750);
        customer(2, "C2", "Beta", 1, 750);
        invoice(1, 1, "A-1", kAsOf, 100);
        invoice(2, 1, "A-2", kAsOf.addDays(-12), 300);
        payment(10, 1, kAsOf, 200);  // on the as-of date: counts
        // Payment, discount and write-off all reduce the invoice: 300 - (150 + 40 + 10) leaves 100
        // owing, the figure expected for A-2.
        apply(2, 10, 150, 40, 10);
        invoice(3, 1, "A-3", kAsOf.addDays(-45), 200);
        payment(11, 1, kAsOf.addDays(1), 200);  // after the date
        apply(3, 11, 200);
        invoice(4, 1, "A-4", kAsOf.addDays(-75), 399.99);
        payment(12, 1, kAsOf.addDays(-1), 399.99, false);  // not posted
        apply(4, 12, 399.99);
        invoice(5, 1, "A-5", kAsOf.addDays(-140), 100);
        // What remains is 100 - 99.9999 = 0.0001, which counts as paid, so A-5 must not appear in
        // the listing.
        payment(13, 1, kAsOf.addDays(-100), 99.9999);  // within 0.0001
        apply(5, 13, 99.9999);
        invoice(6, 1, "A-6", kAsOf.addDays(1), 50);
        invoice(7, 1, "CN-1", kAsOf.addDays(-140), -50);
        invoice(8, 1, "D-1", kAsOf.addDays(-5), 70, false);
        invoice(20, 2, "B-1", kAsOf.addDays(-10), 800);
    }
    // Works for both layouts because they share the same query and settings. The settings and the
    // extra condition must be in place before openQuery, which runs the statement.
    template <class Layout>
    report::ReportDocument print(Currency minOwing = {}, int minDays = 0) {
        Layout report(db(), false);
        report.AsOfDate = kAsOf;
        report.MinOwing = minOwing;
        report.MinDays = minDays;
        // The posted condition is appended to the query's own where line, hence the leading AND.
        // It is what keeps D-1 out of the expected rows.
        report.qryARInv.sql[kAgingWhereLine] += " AND (I.Posted = true)";
        report.openQuery();
        return generate(report);
    }
    // Returns a pointer into the document, so the document must outlive it. Only the first page is
    // searched, and a missing text gives null.
    static const report::ReportItem* item(const report::ReportDocument& document, const QString& text,
                                          int occurrence = 0) {
        // The counter drops only on a text match, because && skips it otherwise. With occurrence 1
        // the first match lowers it to 0 and the second match is returned.
        for (const report::ReportItem& i : document.pages[0].items)
            if (i.text == text && occurrence-- == 0)
                return &i;
        return nullptr;
    }
};

TEST_P(AgedReceivables, DetailedListsOpenInvoicesInTheirBuckets) {
    const report::ReportDocument document = print<TrptAgedTrialBalance>();
    const QString text = document.pageText(0);
    EXPECT_TRUE(text.startsWith("Aged Receivables\nAs of 30 Jun 2026")) << text.toStdString();
    // Empty columns leave no trace in the page text, so an invoice row shows amount, owing and its
    // one filled bucket; the totals rows tell which bucket that was. Alpha's 749.99 at a rate of
    // 0.5 is 374.995, printed as 375.00, and with Beta's 800.00 the report total is 1,174.995,
    // printed as 1,175.00.
    EXPECT_EQ(body(text, "Over 90").join('\n'),
              QStringList({"C1 | Alpha   555-C1", "CN-1 | 10 Feb 26 | 140 | (50.00) | (50.00) | (50.00)",
                           "A-4 | 16 Apr 26 | 75 | 399.99 | 399.99 | 399.99",
                           "A-3 | 16 May 26 | 45 | 200.00 | 200.00 | 200.00",
                           "A-2 | 18 Jun 26 | 12 | 300.00 | 100.00 | 100.00",
                           "A-1 | 30 Jun 26 | 0 | 100.00 | 100.00 | 100.00",
                           "Customer Totals: | 749.99 | 200.00 | 200.00 | 399.99 | (50.00)",
                           "Customer Totals (Domestic): | 375.00 | 100.00 | 100.00 | 200.00 | (25.00)",
                           "Credit Limit: | 750.00", "C2 | Beta   555-C2",
                           "B-1 | 20 Jun 26 | 10 | 800.00 | 800.00 | 800.00",
                           "Customer Totals: | 800.00 | 800.00 | 0.00 | 0.00 | 0.00",
                           "Customer Totals (Domestic): | 800.00 | 800.00 | 0.00 | 0.00 | 0.00",
                           "Credit Limit: | 750.00",
                           "Report Totals (Domestic): | 1,175.00 | 900.00 | 100.00 | 200.00 | (25.00)"})
                  .join('\n'))
        << text.toStdString();
    // Over the limit is bold, up to it is not.
    ASSERT_TRUE(item(document, "Credit Limit:", 0) && item(document, "Credit Limit:", 1));
    // Alpha owes 749.99 against a limit of 750.00, while Beta owes 800.00 against the same limit.
    EXPECT_FALSE(item(document, "Credit Limit:", 0)->font.bold());
    EXPECT_TRUE(item(document, "Credit Limit:", 1)->font.bold());
}

TEST_P(AgedReceivables, SummaryPrintsOneLinePerCustomer) {
    setRate(2, 0);  // no rate: no domestic line, amounts enter the totals unconverted
    const QString text = print<TrptAgedReceivablesSummary>().pageText(0);
    EXPECT_TRUE(text.startsWith("Aged Receivables Summary\n")) << text.toStdString();
    // Without a rate Alpha's 749.99 is added as it stands, so the total is 749.99 + 800.00 =
    // 1,549.99. Beta's currency still has its rate of 1 and keeps its domestic line.
    EXPECT_EQ(
        body(text, "Over 90").join('\n'),
        QStringList({"C1 | Alpha   555-C1 | 749.99 | 200.00 | 200.00 | 399.99 | (50.00)",
                     "Credit Limit: | 750.00", "C2 | Beta   555-C2 | 800.00 | 800.00 | 0.00 | 0.00 | 0.00",
                     "Domestic: | 800.00 | 800.00 | 0.00 | 0.00 | 0.00", "Credit Limit: | 750.00",
                     "Report Totals (Domestic): | 1,549.99 | 1,000.00 | 200.00 | 399.99 | (50.00)"})
            .join('\n'))
        << text.toStdString();
}

TEST_P(AgedReceivables, MinimumsLeaveCustomersOutOfEveryTotal) {
    // The minimums read the current Owing: Alpha's invoices say it owes little now.
    engine::Query q(db());
    // Alpha has eight invoices, so its Owing column now adds up to 8 at most, below the minimum of
    // 500, although 749.99 is still owed as of the date.
    q.setSql("UPDATE ARInv SET Owing = 1 WHERE CustomerID = 1");
    q.execSql();
    const QString owing = print<TrptAgedTrialBalance>(Currency::fromDouble(500)).pageText(0);
    EXPECT_EQ(body(owing, "Over 90").join('\n'),
              QStringList({"C2 | Beta   555-C2", "B-1 | 20 Jun 26 | 10 | 800.00 | 800.00 | 800.00",
                           "Customer Totals: | 800.00 | 800.00 | 0.00 | 0.00 | 0.00",
                           "Customer Totals (Domestic): | 800.00 | 800.00 | 0.00 | 0.00 | 0.00",
                           "Credit Limit: | 750.00",
                           "Report Totals (Domestic): | 800.00 | 800.00 | 0.00 | 0.00 | 0.00"})
                  .join('\n'))
        << owing.toStdString();
    // Beta's oldest invoice is 10 days old, Alpha's 140.
    const QString days = print<TrptAgedReceivablesSummary>({}, 100).pageText(0);
    EXPECT_TRUE(days.contains("Alpha")) << days.toStdString();
    EXPECT_FALSE(days.contains("Beta"));
    // Alpha's Owing column still reads 1 per invoice here, yet the totals are unchanged: the
    // printed amounts come from the invoice amounts less the applied payments, not from that
    // column.
    EXPECT_TRUE(days.contains("Report Totals (Domestic): | 375.00 | 100.00 | 100.00 | 200.00 | (25.00)"));
}

// The as-of date lies before every invoice. The column headings and a totals row must still print,
// and that row's label then has no "(Domestic)".
TEST_P(AgedReceivables, EmptySelectionPrintsZeroTotals) {
    TrptAgedTrialBalance report(db(), false);
    report.AsOfDate = QDate(2020, 1, 1);
    report.openQuery();
    const QString text = generate(report).pageText(0);
    EXPECT_TRUE(text.contains(
        "Customer | Invoice no. | Date | Age | Amount | Owing | Current | Over 30 | Over 60 | Over 90"))
        << text.toStdString();
    EXPECT_EQ(body(text, "Over 90"), QStringList({"Report Totals: | 0.00 | 0.00 | 0.00 | 0.00 | 0.00"}));
}

// TEST_P only defines a pattern; this line turns each test above into one run per backend, so both
// must give the same page text.
INSTANTIATE_TEST_SUITE_P(Backends, AgedReceivables,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         test::backendName);

}  // namespace
}  // namespace vorlix::receivables
