// A cheque run: forms and numbers (continuation forms use up numbers), the
// stored numbers all or none, the checks on the first number, the reset, and
// the printed forms read back as a report document.
#include "cheque_fixture.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "payables/cheques/APChequeReport.h"
#include "payables/cheques/ChequeRun.h"
#include "report/engine/ReportGenerator.h"

namespace vorlix::payables {
namespace {

class ChequeRunTest : public test::ChequeRunTest {
  protected:
    // Runs the real report over the forms without a printer. The document is returned by value, so
    // it outlives the local report and generator.
    report::ReportDocument print(const std::vector<ChequeForm>& forms, const QString& country = "Ireland") {
        TrptAPCheque report(forms, country);
        report::ReportGenerator generator(report);
        generator.run();
        return generator.document();
    }
    // The top of the text item in 1/96 inch below the top margin; -1 when absent.
    static double topOf(const report::ReportPage& page, const QString& text) {
        // Item positions are in millimetres from the top of the paper; 3.048 mm is the margin
        // taken off, and 96 / 25.4 turns millimetres into 1/96 inch. An item at 63.902 mm gives
        // 60.854 * 96 / 25.4 = 230. The first match counts.
        for (const report::ReportItem& item : page.items)
            if (item.kind == report::ReportItem::Kind::Text && item.text == text)
                return std::round((item.rect.top() - 3.048) * 96 / 25.4);
        return -1;
    }
    static QStringList texts(const report::ReportPage& page) {
        QStringList all;
        for (const report::ReportItem& item : page.items)
            if (item.kind == report::ReportItem::Kind::Text && !item.text.isEmpty())
                all << item.text;
        return all;
    }
};

TEST_P(ChequeRunTest, ContinuationFormsUseUpNumbersAndShowTheirCheques) {
    ChequeRun run(db(), 1);
    const std::vector<ChequeForm> forms = run.forms(500);
    // A form holds 16 lines, so 17 lines make 16 + 1 and 33 make 16 + 16 + 1. Each form takes the
    // next number, which is why Beta gets 502, while a continuation goes on showing the number of
    // its cheque's first form.
    const struct {
        const char* vendor;
        bool continuation;
        qint64 number, shown;
        int firstLine, lineCount;
    } expected[] = {{"Alpha", false, 500, 500, 0, 16}, {"Alpha", true, 501, 500, 16, 1},
                    {"Beta", false, 502, 502, 0, 2},   {"Gamma", false, 503, 503, 0, 16},
                    {"Gamma", true, 504, 503, 16, 16}, {"Gamma", true, 505, 503, 32, 1}};
    // Must stop the test on a mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(forms.size(), std::size(expected));
    for (size_t i = 0; i < forms.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(forms[i].payment->vendorName, expected[i].vendor);
        EXPECT_EQ(forms[i].continuation, expected[i].continuation);
        EXPECT_EQ(forms[i].number, expected[i].number);
        EXPECT_EQ(forms[i].shownNumber, expected[i].shown);
        EXPECT_EQ(forms[i].firstLine, expected[i].firstLine);
        EXPECT_EQ(forms[i].lineCount, expected[i].lineCount);
    }

    // Only the number of a cheque's first form is stored. The numbers 501, 504 and 505 belong to
    // continuation forms and appear in no row, and cheque 20 of the other bank stays unnumbered.
    run.store(forms);
    EXPECT_EQ(numbers(), QStringList({"10 500", "11 503", "12 502", "20 -"}));
    // The printed run: a page per form, the continuation forms void with the cheque's number.
    const report::ReportDocument document = print(forms);
    ASSERT_EQ(document.pageCount(), 6);
    EXPECT_EQ(document.pageSetup.paper, report::Paper::Letter);
    const QStringList alpha2 = texts(document.pages[1]);
    EXPECT_TRUE(alpha2.contains("***** VOID *****"));
    EXPECT_TRUE(alpha2.contains("500"));
    EXPECT_EQ(alpha2.count("I-17"), 2);  // the 17th line on both stubs
    EXPECT_FALSE(alpha2.contains("I-16"));
    EXPECT_FALSE(texts(document.pages[0]).contains("***** VOID *****"));
    EXPECT_EQ(texts(document.pages[0]).count("I-16"), 2);
    // Alpha's cheque has ID 10 and so an amount of 1000, followed by its bank's currency.
    EXPECT_TRUE(texts(document.pages[0]).contains("***One Thousand***00/100 Dollar"));
    for (int page : {4, 5})
        EXPECT_TRUE(texts(document.pages[page]).contains("503")) << page;

    run.reset();
    EXPECT_EQ(numbers(), QStringList({"10 -", "11 -", "12 -", "20 -"}));
}

TEST_P(ChequeRunTest, NumbersAreStoredAllOrNone) {
    ChequeRun run(db(), 1);
    const std::vector<ChequeForm> forms = run.forms(0);
    EXPECT_EQ(forms.front().number, 0);
    // Another job numbers Gamma's cheque after the run was read.
    engine::Query q(db());
    // Gamma is last in the run, so Alpha and Beta come before the conflict. That they are still
    // unnumbered afterwards shows that the whole store was undone, while the other job's 77 is
    // kept.
    q.setSql("UPDATE APCheq SET ChequeNo = '77' WHERE ChequeID = 11");
    q.execSql();
    EXPECT_THROW(run.store(forms), engine::EngineError);
    EXPECT_EQ(numbers(), QStringList({"10 -", "11 77", "12 -", "20 -"}));
}

TEST_P(ChequeRunTest, TheRunMustFitChequeNoAndIsCheckedAgainstTheBanksNumbers) {
    ChequeRun run(db(), 1);
    EXPECT_TRUE(run.fits(ChequeRun::kLargestNumber - 5));   // six forms: the last is 99,999,999
    EXPECT_FALSE(run.fits(ChequeRun::kLargestNumber - 4));
    // The run from 500 takes 500 to 505. Of the numbers used by bank 1, 502 lies inside it and 600
    // outside.
    addPayment(30, 1, 5, kDate, 2, "502");  // bank 1
    addPayment(31, 1, 5, kDate, 2, "600");
    engine::Query q(db());
    // 505 also lies inside the run but belongs to bank 3, so it must not be reported: numbers are
    // compared within one bank.
    q.setSql("UPDATE APCheq SET BankID = 3, ChequeNo = '505' WHERE ChequeID = 20");
    q.execSql();
    EXPECT_EQ(run.usedNumbers(500), QStringList({"502"}));
    EXPECT_TRUE(run.usedNumbers(700).isEmpty());
}

TEST_P(ChequeRunTest, AddressLinesCloseUpAndCanadaPrintsTheDateInBoxes) {
    engine::Query q(db());
    // Vendor 1 gets two address lines and vendor 2 only one. Lines are 17 units apart, so the city
    // moves up from 230 to 213 and the country from 247 to 230, leaving no gap.
    q.setSql("UPDATE Vendor SET AddressLine1 = 'Main St 1', AddressLine2 = 'Unit 4', City = 'Leeds', "
             "StateProv = 'WY', ZipCode = 'LS1', Country = 'England' WHERE VendorID = 1");
    q.execSql();
    q.setSql("UPDATE Vendor SET AddressLine1 = 'High St 2', City = 'York', Country = 'England' WHERE VendorID = 2");
    q.execSql();
    // Beta's cheque loses its lines but stays in the run. Alpha still needs two forms, so Beta is
    // on the third page.
    q.setSql("DELETE FROM APInvChq WHERE ChequeID = 12");
    q.execSql();
    ChequeRun run(db(), 1);
    const report::ReportDocument document = print(run.forms(1), "Canada");
    const report::ReportPage& alpha = document.pages[0];
    EXPECT_EQ(topOf(alpha, "Leeds, WY     LS1"), 230);
    EXPECT_EQ(topOf(alpha, "England"), 247);
    const report::ReportPage& beta = document.pages[2];
    EXPECT_EQ(topOf(beta, "York"), 213);
    EXPECT_EQ(topOf(beta, "England"), 230);
    // A payment without lines: only the vendor name on its stubs.
    EXPECT_EQ(texts(beta).count("Beta"), 3);
    EXPECT_TRUE(texts(beta).filter("I-").isEmpty());
    // Canada: the date digit by digit, no "dd mmm yy" date.
    QStringList boxes;
    // Picks the date row by its height, 89 units, and leaves out its label. 5 March 2024 is read
    // as day, month and four-digit year.
    for (const report::ReportItem& item : beta.items)
        if (std::round((item.rect.top() - 3.048) * 96 / 25.4) == 89 && item.text != "DATE")
            boxes << item.text;
    EXPECT_EQ(boxes.join(","), "0,5,0,3,2,0,2,4");
    EXPECT_EQ(topOf(beta, "05 Mar 24"), -1);
    // The same cheque with the default country does print the short date, so its absence above is
    // due to Canada and not to a wrong search text.
    EXPECT_NE(topOf(print(run.forms(1)).pages[2], "05 Mar 24"), -1);
}

// Runs each TEST_P above once per backend and ends the test names with the backend's name instead
// of an index.
INSTANTIATE_TEST_SUITE_P(Backends, ChequeRunTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::payables
