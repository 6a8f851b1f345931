// The AR history generated on both backends and read back as page text.
#include "receivables/reports/ARHistoryReport.h"
#include "receivables/reports/ARReportSelection.h"
#include "report_fixture.h"

#include "support/TestDatabase.h"

namespace vorlix::receivables {
namespace {

// The rows are picked so that each selection gives different counts: two years sharing one period,
// two currencies, an unposted invoice, an unposted payment, and a customer with payments only.
class ARHistory : public test::ReceivablesReportTest {
  protected:
    ARHistory() {
        customer(1, "C1", "Alpha");
        customer(2, "C2", "Beta", 2);
        customer(3, "C3", "Gamma");
        invoice(1, 1, "A-1", QDate(2025, 3, 5), 1000, true);
        invoice(2, 1, "A-2", QDate(2025, 3, 20), 500, true);
        invoice(3, 1, "U-1", QDate(2025, 3, 21), 70, false);  // unposted: left out
        invoice(4, 2, "B-1", QDate(2024, 3, 10), 80, true);   // March of another year
        payment(10, 1, QDate(2025, 3, 5), 245, false, "555", 1);  // unposted payments are listed
        // The two applications add up to 240 of the 245 received. The report lists the payment at
        // its full 245.00 and sums the discounts, 2 + 1 = 3.00.
        apply(1, 10, 100, 2, 0);
        apply(2, 10, 140, 1, 0);
        payment(11, 3, QDate(2025, 3, 25), 60, true, "777");  // a customer without invoices
        payment(12, 2, QDate(2024, 3, 12), 30, true, "888");
        periods({{"ARInv", "ARInvoiceID", {1, 2, 3}, 2025}, {"ARInv", "ARInvoiceID", {4}, 2024},
                 {"ARPmt", "PaymentID", {10, 11}, 2025}, {"ARPmt", "PaymentID", {12}, 2024}});
    }
    struct Periods {
        const char* table;
        const char* key;
        QList<int> ids;
        int year;
    };
    // Puts the listed rows in period 3 of the given year. The fixture's insert helpers leave both
    // columns unset, so a row missing from the list would not be found by a period selection.
    void periods(const QList<Periods>& list) {
        for (const Periods& p : list)
            for (int id : p.ids) {
                engine::Query q(db());
                // Table and column names cannot be bound as parameters, so the statement is built
                // as text, one update per row.
                q.sql = {QString("UPDATE %1 SET GLPeriod = 3, GLYear = %2 WHERE %3 = %4")
                             .arg(p.table)
                             .arg(p.year)
                             .arg(p.key)
                             .arg(id)};
                q.execSql();
            }
    }
    QString text(const ARReportInputs& in) {
        TrptARHistory report(db());
        // The selection has to be applied before the query is opened, since it decides the
        // conditions the query runs with.
        report.select(in);
        report.qryARHistory.open();
        const report::ReportDocument document = generate(report);
        QStringList pages;
        for (int i = 0; i < document.pageCount(); ++i)
            pages << document.pageText(i);
        return pages.join("\n");
    }
};

TEST_P(ARHistory, PeriodOfOneYearByCustomerWithTotals) {
    ARReportInputs in;
    in.period = 3;
    in.year = 2025;
    const QString page = text(in);
    EXPECT_TRUE(page.contains("Period: 03/2025")) << page.toStdString();
    // "Write-off" is the last column heading, so the body starts below the headings even though
    // the totals line holds the word too. Within a customer the rows go by date, with the invoice
    // ahead of the payment on 05 Mar. A zero write-off prints nothing in the payment row but 0.00
    // in the totals.
    EXPECT_EQ(test::ReceivablesReportTest::body(page, "Write-off").join('\n'),
              QStringList({"C1 | Alpha",
                           "05 Mar 25 | A-1 | 1,000.00",
                           "05 Mar 25 | Caja | 555 | 245.00 | 3.00",
                           "20 Mar 25 | A-2 | 500.00",
                           "C3 | Gamma",
                           "25 Mar 25 | Cheque | 777 | 60.00",
                           "Report Totals: | 2 invoices 1,500.00",
                           "2 payments 305.00   Discount taken 3.00   Write-off 0.00"})
                  .join('\n'))
        << page.toStdString();
}

TEST_P(ARHistory, PeriodAloneTakesEveryYearAndEmptySelectionCountsZero) {
    ARReportInputs in;
    in.period = 3;
    QString page = text(in);
    EXPECT_TRUE(page.contains("B-1")) << page.toStdString();
    EXPECT_TRUE(page.contains("888"));
    // 1,000 + 500 + 80 = 1,580: Beta's dollars are added unconverted, as its rate of 0.5 would
    // have made the total 1,540.
    EXPECT_TRUE(page.contains("3 invoices 1,580.00"));

    in = {};
    // The inputs were reset first, so the period chosen above does not narrow the date range. No
    // row falls in January 2026, and the discount and write-off totals are then left out while the
    // counts print as 0.
    in.dateFrom = QDate(2026, 1, 1);
    in.dateTo = QDate(2026, 1, 31);
    page = text(in);
    EXPECT_TRUE(page.contains("01 Jan 26 - 31 Jan 26")) << page.toStdString();
    EXPECT_TRUE(page.contains("0 invoices"));
    EXPECT_TRUE(page.contains("0 payments"));
    EXPECT_FALSE(page.contains("Discount taken"));

    in = {};
    in.currencyId = 2;
    in.currencyName = "Dollars";
    page = text(in);
    EXPECT_TRUE(page.contains("Currency: Dollars"));
    // With neither period nor dates the whole history is taken, so only Beta's single invoice and
    // single payment remain.
    EXPECT_TRUE(page.contains("1 invoices 80.00")) << page.toStdString();
    EXPECT_TRUE(page.contains("1 payments 30.00"));
}

// Runs both history tests once per backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, ARHistory,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         test::backendName);

}  // namespace
}  // namespace vorlix::receivables
