// The sales invoice register: its tax summary's slots and layout, and the
// printed register on both backends.
#include "report/engine/ReportGenerator.h"
#include "sales/reports/RegisterTaxSummary.h"
#include "sales/reports/SalesInvoiceRegisterReport.h"
#include "sales/reports/SalesReportQuery.h"
#include "sales/sales_fixture.h"

namespace vorlix::sales {
namespace {

using engine::Currency;

Currency money(double x) {
    return Currency::fromDouble(x);
}

TEST(RegisterTaxSummary, PairsTakeSlotsInOrderAndTheLayoutGrowsWithThem) {
    // A slot belongs to a pair of tax id and rate, numbered from 1 in order of first use. The
    // fourth add finds the pair (1, 16) again and raises slot 1 to 1.60 + 0.40 = 2.00 without
    // taking a new slot.
    RegisterTaxSummary taxes;
    EXPECT_EQ(taxes.bandHeight(1), 20);
    taxes.add(1, 16, money(1.6));
    EXPECT_EQ(taxes.bandHeight(1), 20);
    EXPECT_EQ(RegisterTaxSummary::lineTop(1, 1), 4);
    taxes.add(1, 15, money(3));
    taxes.add(2, 16, money(5));
    taxes.add(1, 16, money(0.4));
    ASSERT_EQ(taxes.count(), 3);
    EXPECT_EQ(taxes.slot(1).amount, money(2));
    EXPECT_EQ(taxes.slot(2).rate, 15);
    // The height is 20 for no pair or one, plus 16 for each further pair: 20 + 2 * 16 = 52, and 52
    // * 1.25 = 65 at the larger scale. Lines start at 4 and follow 16 apart.
    EXPECT_EQ(taxes.bandHeight(1), 52);
    EXPECT_EQ(RegisterTaxSummary::lineTop(2, 1), 20);
    EXPECT_EQ(RegisterTaxSummary::lineTop(3, 1), 36);
    EXPECT_EQ(taxes.bandHeight(1.25), 65);

    // A new run keeps the pairs in their slots and starts the amounts again.
    taxes.startRun();
    // Only tax 2 is added in this run. It goes back to slot 3, while slot 1 remains with a zero
    // amount, so the layout does not shift between runs.
    taxes.add(2, 16, money(5));
    EXPECT_EQ(taxes.count(), 3);
    EXPECT_EQ(taxes.slot(1).amount, Currency());
    EXPECT_EQ(taxes.slot(3).amount, money(5));
}

TEST(RegisterTaxSummary, PairsBeyondFiftyGoToOther) {
    RegisterTaxSummary taxes;
    // Ids 51 and 52 find all fifty slots taken, so their two amounts are added together as the
    // other total. That line sits at 4 + 50 * 16 = 804 and makes the band one line taller, 820.
    for (int id = 1; id <= 52; ++id)
        taxes.add(id, 5, money(1));
    EXPECT_EQ(taxes.count(), 50);
    EXPECT_EQ(taxes.other(), money(2));
    EXPECT_EQ(RegisterTaxSummary::otherTop(1), 804);
    EXPECT_EQ(taxes.bandHeight(1), 820);
}

TEST(RegisterTaxSummary, HomeCurrencyOnlyAtARateAboveZero) {
    // 10.01 * 1.5 = 15.015 is rounded to 15.02. A rate of zero or below returns the amount
    // unconverted.
    EXPECT_EQ(registerDomestic(money(10.01), 1.5), money(15.02));
    EXPECT_EQ(registerDomestic(money(10.01), 0), money(10.01));
    EXPECT_EQ(registerDomestic(money(10.01), -2), money(10.01));
}

class SalesRegister : public test::SalesTest {
  protected:
    SalesRegister() {
        // The account comes first because the tax row below refers to it by its id.
        addAccounts({{1, "1000"}});
        insert("Tax", {{"TaxID", 7}, {"TaxName", "VAT"}, {"Rate", 6}, {"TaxCode", "V"}, {"TaxDescription", "VAT"},
                       {"TaxGLAccountID", 1}});
    }
    // The tax code is fixed to V while `code` is the one stored with the taxable amount, so
    // passing another code gives an invoice whose tax does not apply. The date and period match
    // june(), which selects these invoices.
    void taxed(qint64 id, const QString& number, double amount, double taxable, const QString& code, double rate,
               double exchangeRate = 1) {
        insert("ARInv", {{"ARInvoiceID", id}, {"CustomerID", 2}, {"InvoiceNo", number},
                         {"InvoiceDate", QDate(2021, 6, 1)}, {"GLYear", 2021}, {"GLPeriod", 6},
                         {"ExchangeRate", exchangeRate}, {"Posted", true}, {"InvoiceAmount", amount},
                         {"Tax1ID", 7}, {"Tax1Code", "V"}, {"Tax1Rate", rate}, {"TaxableAmount1", taxable},
                         {"TaxableAmtCode1", code}});
    }
    // Each call generates the report anew but returns the first page only. The caller must have
    // applied a query and opened it before.
    QString print(TrptSalesInvoiceRegister& report) {
        report::ReportGenerator generator(report, QDateTime(QDate(2026, 12, 16), QTime(9, 30)));
        generator.run();
        return generator.document().pageText(0);
    }
    SalesReportChoice june() {
        SalesReportChoice choice;
        choice.glPeriod = 6;
        choice.glYear = 2021;
        return choice;
    }
};

TEST_P(SalesRegister, WithoutTaxOnlyTheDomesticTotal) {
    TrptSalesInvoiceRegister report(db(), false);
    SalesReportChoice choice;
    choice.glPeriod = 3, choice.glYear = 2021;
    report.apply(SalesReportQuery::build(0, choice));
    report.openQuery();
    const QString text = print(report);
    EXPECT_TRUE(text.startsWith("Sales Invoice Register\nPeriod: 03/2021\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("A-100 | 04 Mar 21 | Ann \"Big\" Shop")) << text.toStdString();
    EXPECT_TRUE(text.contains("Report Total: | 0.00")) << text.toStdString();
    // Tax lines are written like "VAT @ 6%", so a missing at sign shows that no tax line was
    // printed.
    EXPECT_FALSE(text.contains("@"));
}

TEST_P(SalesRegister, OneTaxAtOneRateSumsInHomeCurrencyOnce) {
    taxed(200, "T-200", 106, 100, "V", 6);
    taxed(201, "T-201", 53, 50, "V", 6, 2);  // 3.00 of tax at rate 2 is 6.00 at home
    taxed(202, "T-202", 40, 40, "X", 6);     // no taxable amount of its code: no tax
    TrptSalesInvoiceRegister report(db(), false);
    report.apply(SalesReportQuery::build(0, june()));
    report.openQuery();
    QString text = print(report);
    EXPECT_TRUE(text.contains("T-200 | 01 Jun 21 | Bob | 100.00 | 100.00 | 6.00 | V | 0.00 | 106.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("T-201 | 01 Jun 21 | Bob | 50.00 | 100.00 | 3.00 | V")) << text.toStdString();
    EXPECT_TRUE(text.contains("T-202 | 01 Jun 21 | Bob | 40.00 | 40.00 | 0.00 | V")) << text.toStdString();
    // At home the invoices come to 100 + 50 * 2 + 40 = 240.00 and their tax to 6.00 + 3.00 * 2 + 0
    // = 12.00.
    EXPECT_TRUE(text.contains("Report Totals: | 240.00 | VAT @ 6%   12.00")) << text.toStdString();
    // Printing from the preview generates again: the same line, not doubled.
    text = print(report);
    EXPECT_TRUE(text.contains("VAT @ 6%   12.00")) << text.toStdString();
    // Both taxed invoices share one tax and rate, and the second run reuses their slot instead of
    // adding another.
    EXPECT_EQ(report.TaxTotals.count(), 1);
}

// Tests written with TEST_P run only once they are instantiated with parameters, which this
// supplies.
VORLIX_BOTH_BACKENDS(SalesRegister);

}  // namespace
}  // namespace vorlix::sales
