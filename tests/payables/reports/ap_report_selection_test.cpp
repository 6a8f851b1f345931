// The AP reports wizard's texts: labels, conditions and parameters per input,
// and the aging rules.
#include "payables/reports/APAging.h"
#include "payables/reports/APReportSelection.h"
#include "shell/Globals.h"
#include "ui/language/Translate.h"

#include <gtest/gtest.h>

namespace vorlix::payables {
namespace {

using engine::Currency;

// The tests fill an APReportInputs by hand and compare the exact strings that the label and
// condition builders return, so no company or window is needed. The same inputs feed both the
// heading of a report and its SQL text. Labels also depend on two process-wide settings, the short
// date format and the language, and the tests that change them put them back. Conditions carry
// dates either as named parameters with a separate list of values or, for the aging sum, as a
// literal. The last test covers the aging arithmetic: column, owing and conversion.
const QDate kMar1(2024, 3, 1), kMar31(2024, 3, 31);

// Zero and a null QDate stand for an input left empty, so four empty inputs give an empty label
// and not a bare "Period:". A month is padded to two digits and a year without a month reads
// "All".
TEST(APReportLabels, PeriodLabelByInputs) {
    struct Case {
        int period, year;
        QDate from, to;
        const char* label;
    } cases[] = {
        {3, 2024, {}, {}, "Period: 03/2024"},
        {11, 0, {}, {}, "Period: 11"},
        {0, 2024, {}, {}, "Period: All 2024"},
        {0, 0, {}, {}, ""},
        {3, 2024, kMar1, kMar31, "01 Mar 24 - 31 Mar 24"},  // the dates win over the period
        {0, 0, kMar1, {}, "From: 01 Mar 24"},
        {0, 0, {}, kMar31, "To: 31 Mar 24"},
    };
    for (const Case& c : cases) {
        APReportInputs in;
        in.period = c.period;
        in.year = c.year;
        in.dateFrom = c.from;
        in.dateTo = c.to;
        EXPECT_EQ(periodLabel(in), c.label) << c.period << " " << c.year;
    }
}

// The register label puts its five-space gap between the parts, while the party label puts it
// before each part, so that it can follow other text directly. A part that is empty brings no gap
// with it.
TEST(APReportLabels, RegisterAndPartyLabels) {
    APReportInputs in;
    in.currencyId = 2;
    in.currencyName = "Euro";
    in.country = "can";
    EXPECT_EQ(registerLabel(in), "Moneda: Euro     Country: can");
    in.period = 3;
    EXPECT_EQ(registerLabel(in), "Period: 03     Moneda: Euro     Country: can");

    in.vendorId = 7;
    in.vendorName = "Acme";
    in.vendorTypeId = 4;
    in.typeName = "Parts";
    // The type name is set here but shows only when the second argument asks for it.
    EXPECT_EQ(partyLabel(in), "     Currency: Euro     Vendor: Acme");
    EXPECT_EQ(partyLabel(in, true), "     Currency: Euro     Vendor: Acme     Type: Parts");
    EXPECT_EQ(partyLabel(APReportInputs{}, true), "");
}

// Only the order of day and month is taken from the format; the month is a name either way. The
// format is global, so the checks are EXPECT and not ASSERT: an ASSERT that failed would return
// before the last line and leave later tests with the wrong format.
TEST(APReportLabels, AsOfLabelFollowsTheShortDateFormat) {
    const QString saved = shell::ShortDateFormat;
    shell::ShortDateFormat = "dd/MM/yyyy";
    EXPECT_EQ(asOfLabel(QDate(2024, 6, 30)), "As of 30 Jun 2024");
    shell::ShortDateFormat = "M/d/yyyy";
    EXPECT_EQ(asOfLabel(QDate(2024, 6, 30)), "As of Jun 30, 2024");
    shell::ShortDateFormat = saved;
}

TEST(APReportLabels, DatesNameTheMonthInSpanish) {
    const QString saved = shell::ShortDateFormat;
    shell::ShortDateFormat = "dd/MM/yyyy";
    ui::setLanguage("es");
    EXPECT_EQ(asOfLabel(QDate(2024, 6, 30)), "Al 30 jun 2024");
    APReportInputs in;
    in.dateFrom = kMar1;
    in.dateTo = kMar31;
    EXPECT_EQ(periodLabel(in), "01 mar 24 - 31 mar 24");
    // The language is shared by the whole process, and the other tests here compare English text.
    ui::setLanguage("en");
    shell::ShortDateFormat = saved;
}

// The text opens with " AND ", so it fits only behind a condition that is already there, and empty
// inputs must add nothing at all.
TEST(APReportConditions, OpenAndAgedQualifyTheVendorCurrency) {
    APReportInputs in;
    EXPECT_EQ(payablesConditions(in), "");
    in.currencyId = 2;
    in.vendorId = 9;
    EXPECT_EQ(payablesConditions(in), " AND (V.CurrencyID = 2) AND (I.VendorID = 9)");
    // The as-of date stands in the text as an ISO literal. A cheque that is unposted or dated
    // later counts as 0, and COALESCE turns the null sum of an invoice without payments into 0.
    EXPECT_EQ(agedInvPaidLine(QDate(2024, 6, 30)),
              "COALESCE(SUM(IF(C.ChequeDate <= '2024-06-30' AND C.Posted = true THEN IC.PaymentAmount ELSE 0)),0) "
              "AS InvPaid");
}

TEST(APReportConditions, HistoryBuildsBothParts) {
    APReportInputs in;
    HistorySelection none = historySelection(in);
    EXPECT_EQ(none.invoices.line, "");
    EXPECT_EQ(none.payments.line, "");

    in.vendorTypeId = 3;
    HistorySelection type = historySelection(in);
    EXPECT_EQ(type.invoices.line, "WHERE (V.VendorTypeID = 3)");
    EXPECT_EQ(type.payments.line, "WHERE (V.VendorTypeID = 3)");

    in = {};
    // Year, period and dates all narrow the rows here, although the period label would show the
    // dates alone.
    in.year = 2024;
    in.period = 3;
    in.dateFrom = kMar1;
    in.dateTo = kMar31;
    in.vendorId = 5;
    HistorySelection all = historySelection(in);
    EXPECT_EQ(all.invoices.line,
              "WHERE (I.GLYear = 2024) AND (I.GLPeriod = 3) AND (I.InvoiceDate BETWEEN :DateFrom AND :DateTo) "
              "AND (I.VendorID = 5)");
    EXPECT_EQ(all.payments.line,
              "WHERE (P.GLYear = 2024) AND (P.GLPeriod = 3) AND (P.ChequeDate BETWEEN :DateFrom AND :DateTo) "
              "AND (P.VendorID = 5)");
    // Each part has its own DateFrom and DateTo, so its list holds one value for each parameter in
    // the order of the text: two and two make four.
    EXPECT_EQ(all.invoices.dates + all.payments.dates, (QVariantList{kMar1, kMar31, kMar1, kMar31}));

    in = {};
    // One date alone gives an open comparison with a single parameter, hence one value for each
    // part.
    in.dateTo = kMar31;
    HistorySelection to = historySelection(in);
    EXPECT_EQ(to.payments.line, "WHERE (P.ChequeDate <= :DateTo)");
    EXPECT_EQ(to.invoices.dates + to.payments.dates, (QVariantList{kMar31, kMar31}));
}

TEST(APReportConditions, ChequeRegisterAndPurchaseRegister) {
    APReportInputs in;
    in.year = 2024;
    in.dateFrom = kMar1;
    in.bankId = 2;
    in.currencyId = 1;
    in.country = "Côte d'Ivoire";
    // Currency and country are set above but leave no trace in the cheque register's line; the
    // purchase register in turn ignores the bank.
    EXPECT_EQ(chequeRegisterSelection(in).line,
              "WHERE (C.PaidBy = 2) AND (C.ChequeNo <> '') AND (C.GLYear = 2024) AND (C.ChequeDate >= :DateFrom) "
              "AND (C.BankID = 2)");
    // The typed country never reaches the text: it is the parameter.
    EXPECT_EQ(registerSelection(in).line,
              "WHERE (I.Posted = true) AND (I.GLYear = 2024) AND (I.InvoiceDate >= :DateFrom) "
              "AND (I.CurrencyID = 1) AND (UPPER(V.Country) LIKE :Country)");
    // The typed text is put in upper case and matched as a prefix. A leading "*" becomes "%", so
    // "*land" finds the word anywhere, and a lone "%" does not gain a second one.
    const std::pair<const char*, const char*> countries[] = {
        {"can", "CAN%"}, {"*land", "%LAND%"}, {"%", "%"}, {"côte", "CÔTE%"}};
    for (auto [typed, pattern] : countries)
        EXPECT_EQ(registerCountryPattern(QString::fromUtf8(typed)), QString::fromUtf8(pattern));
}

TEST(APAging, AgeColumnsAndOwing) {
    // The ages sit on both sides of each limit: 30 is still column 0 and 31 is column 1, 60 and 61
    // part columns 1 and 2, 90 and 91 part columns 2 and 3.
    const std::pair<int, int> ages[] = {{0, 0}, {30, 0}, {31, 1}, {45, 1}, {60, 1},
                                        {61, 2}, {75, 2}, {90, 2}, {91, 3}, {100, 3}};
    for (auto [age, column] : ages)
        EXPECT_EQ(ageColumn(age), column) << age;

    // 100 less 98 paid leaves 2, which the discount of 2 covers because the last cheque is dated
    // on the discount date itself; that day still counts.
    AgedInvoice invoice;
    invoice.invoiceAmount = Currency::fromDouble(100);
    invoice.invPaid = Currency::fromDouble(98);
    invoice.discountTaken = true;
    invoice.discountAmount = Currency::fromDouble(2);
    invoice.discountDate = QDate(2024, 6, 10);
    invoice.maxChequeDate = QDate(2024, 6, 10);
    EXPECT_EQ(agedOwing(invoice), Currency());
    invoice.maxChequeDate = QDate(2024, 6, 11);  // paid after the discount date
    EXPECT_EQ(agedOwing(invoice), Currency::fromDouble(2));
    // An overpayment stays negative: 100 less 105 is -5, not 0.
    invoice.invPaid = Currency::fromDouble(105);
    EXPECT_EQ(agedOwing(invoice), Currency::fromDouble(-5));

    EXPECT_EQ(domesticAmount(Currency::fromDouble(50), 0.8), Currency::fromDouble(40));
    // The result is rounded to cents even at a rate of 1.
    EXPECT_EQ(domesticAmount(Currency::fromDouble(10.005), 1), Currency::fromDouble(10.01));
    // A rate of 0 leaves the amount as it is, so a currency without a rate does not wipe out its
    // 50.
    EXPECT_EQ(domesticAmount(Currency::fromDouble(50), 0), Currency::fromDouble(50));
}

}  // namespace
}  // namespace vorlix::payables
