// The customer statements generated on both backends and read back as page text.
#include "receivables/reports/ARStatementsInvReport.h"
#include "receivables/reports/ARStatementsReport.h"
#include "report_fixture.h"

#include "support/TestDatabase.h"

namespace vorlix::receivables {
namespace {

// Seeds three customers so that each case has its example: Alpha has invoices, payments, a credit
// note and unposted entries, Beta a single old invoice, and Gamma nothing at all. The expected
// texts below are worked out from these amounts, so a change here shifts the balances in several
// tests.
class Statements : public test::ReceivablesReportTest {
  protected:
    Statements() {
        settings.company.name = "Test Ltd";
        settings.company.addressLine1 = "9 Dock Rd";
        settings.company.phone = "555-0100";
        customer(1, "C1", "Alpha");
        customer(2, "C2", "Beta");
        customer(3, "C3", "Gamma");
        invoice(1, 1, "A-1", QDate(2026, 1, 10), 500, true, {}, "Setup");
        payment(10, 1, QDate(2026, 2, 1), 200, true, "555");
        // 190 paid, 5 discount and 5 write-off settle 200 of invoice 1. Payment 11 settles another
        // 145 + 3 + 2 = 150, which leaves 150 of its 500 open.
        apply(1, 10, 190, 5, 5);
        // A-2, CN-1 and payment 11 share one date on purpose: the history must list the invoices
        // of a day before its payments.
        invoice(2, 1, "A-2", QDate(2026, 3, 5), 100);
        invoice(3, 1, "CN-1", QDate(2026, 3, 5), -20);
        payment(11, 1, QDate(2026, 3, 5), 150, true, "777");
        apply(1, 11, 145, 3, 2);
        // The unposted invoice and payment must stay out of the history. The unpaid statement
        // leaves U-1 out only where a test adds the Posted condition.
        invoice(4, 1, "U-1", QDate(2026, 3, 6), 60, false);
        payment(12, 1, QDate(2026, 3, 6), 60, false, "999");
        invoice(20, 2, "B-1", QDate(2026, 1, 20), 80);
    }
    // Runs the statement history and returns the text of each page. An invalid date means no
    // starting date, and chosen 0 means all customers. The conditions are appended to numbered
    // lines of the report's SQL, so this must happen before openQuery.
    QStringList history(QDate from, qint64 chosen = 0) {
        TrptARStatements report(db(), settings);
        report.AsOfDate = QDate(2026, 3, 31);
        report.DateFrom = from;
        report.CustomerID = chosen;
        if (from.isValid()) {
            // Only the invoice and payment parts are limited by date. The forward part must go on
            // seeing the older rows, since they make up the opening balance.
            report.qryARInv.sql[TrptARStatements::kInvoiceWhereLine] += " AND (I.InvoiceDate >= :DateFrom)";
            report.qryARInv.sql[TrptARStatements::kPaymentWhereLine] += " AND (P.PaymentDate >= :DateFrom)";
            report.qryARInv.setParam("DateFrom", from);
        }
        // The condition goes on all three parts of the query; left off one of them, that part
        // would still bring in rows of other customers.
        if (chosen != 0)
            for (int line : {TrptARStatements::kForwardWhereLine, TrptARStatements::kInvoiceWhereLine,
                             TrptARStatements::kPaymentWhereLine})
                report.qryARInv.sql[line] += QString(" AND (C.CustomerID = %1)").arg(chosen);
        report.openQuery();
        const report::ReportDocument document = generate(report);
        QStringList pages;
        for (int i = 0; i < document.pageCount(); ++i)
            pages << document.pageText(i);
        return pages;
    }
    InvoiceLayoutSettings settings;
};

TEST_P(Statements, HistoryWithBalanceForward) {
    const QStringList pages = history(QDate(2026, 3, 1));
    ASSERT_EQ(pages.size(), 2) << pages.join("\n=====\n").toStdString();  // Gamma has nothing
    // The forward 300.00 is A-1's 500 less the 200 settled in February. From there 300 + 100 - 20
    // = 380, and the March cheque takes off 150 + 3 + 2, leaving 225.
    EXPECT_EQ(body(pages[0], "Balance").join('\n'),
              QStringList({"Balance Forward |   |   | 300.00",
                           "05 Mar 26 | A-2 | Invoice | 100.00 |   |   | 400.00",
                           "05 Mar 26 | CN-1 | Credit Note | (20.00) |   |   | 380.00",
                           "05 Mar 26 | Cheque | 777 | 150.00 | 3.00 | 2.00 | 225.00", "Thank you | Pesos"})
                  .join('\n'))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[0].startsWith("Statement\nTest Ltd\n9 Dock Rd\nTel: 555-0100\nAs of 31 Mar 2026\n"))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains("Customer: | C2\nBeta\n1 Main St\nSpringfield\nCanada\n"))
        << pages[1].toStdString();
    // Beta has no activity since 1 March, but its January invoice carries 80.00 forward, and that
    // is enough for a page.
    EXPECT_EQ(body(pages[1], "Balance").join('\n'), "Balance Forward |   |   | 80.00\nThank you | Pesos");
}

TEST_P(Statements, HistoryWithoutFromDateStartsAtZero) {
    // The empty braces make an invalid QDate, so no date conditions are added and no forward line
    // is printed.
    const QStringList pages = history({});
    ASSERT_EQ(pages.size(), 2) << pages.join("\n=====\n").toStdString();
    // The balance starts at zero: 500, then less 200 + 5 + 5 gives 290, plus 100 gives 390, less
    // the credit of 20 gives 370, and less 150 + 3 + 2 gives 215.
    EXPECT_EQ(body(pages[0], "Balance").join('\n'),
              QStringList({"10 Jan 26 | A-1 | Setup | 500.00 |   |   | 500.00",
                           "01 Feb 26 | Cheque | 555 | 200.00 | 5.00 | 5.00 | 290.00",
                           "05 Mar 26 | A-2 | Invoice | 100.00 |   |   | 390.00",
                           "05 Mar 26 | CN-1 | Credit Note | (20.00) |   |   | 370.00",
                           "05 Mar 26 | Cheque | 777 | 150.00 | 3.00 | 2.00 | 215.00", "Thank you | Pesos"})
                  .join('\n'))
        << pages[0].toStdString();
}

TEST_P(Statements, CustomerChosenAlonePrintsWithoutActivity) {
    // Gamma gets no page when all customers are printed, but chosen by its id it gets one, with
    // neither a forward line nor any rows.
    const QStringList pages = history(QDate(2026, 3, 1), 3);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Customer: | C3\nGamma")) << pages[0].toStdString();
    EXPECT_EQ(body(pages[0], "Balance").join('\n'), "Thank you | Pesos");
}

TEST_P(Statements, LongStatementContinuesWithPageNumber) {
    // Ids 100 to 139 keep clear of the seeded ones. The numbers run from L-00 to L-39, so finding
    // L-39 on the second page shows that the last row got there.
    for (int i = 0; i < 40; ++i)
        invoice(100 + i, 1, QString("L-%1").arg(i, 2, 10, QChar('0')), QDate(2026, 3, 10), 1);
    const QStringList pages = history({});
    ASSERT_EQ(pages.size(), 3) << pages.join("\n=====\n").toStdString();
    // The page number is printed only on continuation pages and counts within one customer:
    // Alpha's second page has it, while Beta's first page, the third of the document, has none.
    EXPECT_FALSE(pages[0].contains("Page 2"));
    EXPECT_TRUE(pages[1].contains("Page 2")) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains("Customer: | C1"));
    EXPECT_TRUE(pages[1].contains("L-39 |"));
    EXPECT_TRUE(pages[2].contains("Customer: | C2"));
    EXPECT_FALSE(pages[2].contains("Page "));
}

TEST_P(Statements, UnpaidInvoicesWithTheirPayments) {
    apply(2, 12, 60);  // an unposted payment: listed, the owing stays
    TrptARStatementsInv report(db(), settings);
    report.AsOfDate = QDate(2026, 3, 31);
    // Leaves out the unposted U-1, so the total is 150 + 100 - 20 = 230.
    report.qryARInv.sql[TrptARStatementsInv::kWhereLine] += " AND (I.Posted = true)";
    report.openQuery();
    const report::ReportDocument document = generate(report);
    ASSERT_EQ(document.pageCount(), 2);
    // A-1 shows 500 - 200 - 150 = 150 open, with its two cheques listed below it. A-2 still shows
    // 100 owing although cheque 999 is listed under it. The last date of an invoice row is its due
    // date, 30 days on: 10 January gives 9 February.
    EXPECT_EQ(body(document.pageText(0), "Owing").join('\n'),
              QStringList({"Setup | A-1 | 10 Jan 26 | 500.00 | 150.00 | 09 Feb 26",
                           "Cheque 555 paid 190.00 discount 5.00 write-off 5.00 | 01 Feb 26",
                           "Cheque 777 paid 145.00 discount 3.00 write-off 2.00 | 05 Mar 26",
                           "Invoice | A-2 | 05 Mar 26 | 100.00 | 100.00 | 04 Apr 26",
                           "Cheque 999 paid 60.00 | 06 Mar 26",
                           "Credit Note | CN-1 | 05 Mar 26 | (20.00) | (20.00) | 04 Apr 26",
                           "Total: | 230.00", "Thank you | Pesos"})
                  .join('\n'))
        << document.pageText(0).toStdString();
    EXPECT_EQ(body(document.pageText(1), "Owing").join('\n'),
              "Invoice | B-1 | 20 Jan 26 | 80.00 | 80.00 | 19 Feb 26\nTotal: | 80.00\nThank you | Pesos");
}

TEST_P(Statements, MinimumOwingLeavesCustomersOut) {
    // Current owing: Alpha 640.00 over all its invoices, Beta 80.00.
    TrptARStatementsInv report(db(), settings);
    report.AsOfDate = QDate(2026, 3, 31);
    // Beta's 80.00 lies under the minimum, so only Alpha's page is left.
    report.MinOwing = Currency::fromDouble(100);
    report.openQuery();
    const report::ReportDocument document = generate(report);
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_TRUE(document.pageText(0).contains("Customer: | C1"));
    // Without the Posted condition U-1 counts as well: 150 + 100 - 20 + 60 = 290.
    EXPECT_TRUE(document.pageText(0).contains("Total: | 290.00")) << document.pageText(0).toStdString();
}

TEST_P(Statements, LogoMovesTheCompanyBlockToItsRight) {
    QImage logo(60, 60, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    settings.company.logo = logo;
    TrptARStatementsInv report(db(), settings);
    report.AsOfDate = QDate(2026, 3, 31);
    report.openQuery();
    const report::ReportDocument document = generate(report);
    // -1 stands for not found. If the image is missing the assertion below stops the test, and if
    // a text is missing its comparison fails, since -1 is never right of the logo.
    double logoRight = -1, nameLeft = -1, addressLeft = -1;
    for (const report::ReportItem& item : document.pages[0].items) {
        if (item.kind == report::ReportItem::Kind::Image)
            logoRight = item.rect.right();
        if (item.text == "Test Ltd")
            nameLeft = item.rect.left();
        if (item.text == "9 Dock Rd")
            addressLeft = item.rect.left();
    }
    ASSERT_GT(logoRight, 0);
    EXPECT_GT(nameLeft, logoRight);
    EXPECT_GT(addressLeft, logoRight);
}

INSTANTIATE_TEST_SUITE_P(Backends, Statements,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         test::backendName);

}  // namespace
}  // namespace vorlix::receivables
