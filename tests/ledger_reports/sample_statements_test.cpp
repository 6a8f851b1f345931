// The sample company's two statements over its posted vouchers, generated and
// previewed in English and in Spanish: the income statement's net income is
// the negated net change of every revenue and expense account, the balance
// sheet balances in both years.
#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger/vouchers/posting/JVPosting.h"
#include "ledger_reports/statements/FinancialStmtReport.h"
#include "ledger_reports/statements/StandardStatement.h"
#include "report/output/PagePainter.h"
#include "ledger_reports/designer/StatementValidation.h"
#include "report/engine/ReportGenerator.h"
#include "sample/SampleCompany.h"
#include "statement_fixture.h"
#include "ui/language/Translate.h"

#include <QImage>
#include <QPainter>

namespace vorlix::ledger_reports::test {

namespace {

// Runs each test once per language code. The statement figures are taken two ways: printedLine
// generates the report and reads its text, while values computes a line straight from the
// definition, which allows exact amounts to be compared.
class SampleStatementsTest : public StatementTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        // Set before the sample company is created, because the tests look up its stored headings
        // and formats by their translated words.
        ui::setLanguage(GetParam());
        sample::SampleCompany(db(), "United States").CreateSampleData(QDate(2026, 1, 15));
        ledger::JVPosting posting(db());
        ASSERT_TRUE(posting.lockTables());
        posting.postAll();
        year_ = scalar("SELECT MAX(GLYear) FROM GLActual").asInteger();
    }
    // The language is shared by the whole program, so the tests that follow need it set back.
    void TearDown() override { ui::setLanguage("en"); }

    // The field belongs to query_, which the next call replaces. The reference is good only until
    // then, so callers convert the value at once.
    const engine::Field& scalar(const QString& sql) {
        query_ = std::make_unique<engine::Query>(db());
        query_->sql = {sql};
        query_->open();
        return query_->field(0);
    }

    // The statement as the wizard would run it: its stored title and format.
    std::unique_ptr<TrptFinancialStmt> statement(int stmtID, int period, int periodTo) {
        auto rpt = std::make_unique<TrptFinancialStmt>(db());
        rpt->StmtID = stmtID;
        rpt->StmtTitle =
            scalar(QString("SELECT StmtTitle FROM FStmt WHERE StmtID = %1").arg(stmtID)).asString();
        rpt->ColumnFormat =
            scalar(QString("SELECT ColumnFormat FROM FStmt WHERE StmtID = %1").arg(stmtID)).asString();
        rpt->GLYear = int(year_);
        rpt->GLPeriod = period;
        rpt->GLPeriodTo = periodTo;
        // Comes last, once title, format, year and periods are filled in.
        rpt->PrepareReport();
        return rpt;
    }

    // The printed figures of the line headed `heading` (translated), generating the report.
    QStringList printedLine(TrptFinancialStmt& rpt, const QString& heading) {
        report::ReportGenerator generator(rpt);
        generator.run();
        for (int page = 0; page < generator.document().pageCount(); ++page)
            for (const QString& row : generator.document().pageText(page).split('\n'))
                if (row.startsWith(heading + " | "))
                    return row.split(" | ").mid(1);
        ADD_FAILURE() << "no line " << heading.toStdString();
        return {};
    }

    // The values of the line headed `heading`, computed as the report does.
    LineValues values(TrptFinancialStmt& rpt, int stmtID, const QString& heading,
                      const StatementTables& tables = {}, int period = 0) {
        // A period other than 0 replaces the report's own range by that single period. The report
        // then supplies just its year and column format, so one report can serve for twelve
        // periods.
        const StatementDefinition definition = readStatement(db(), stmtID, tables);
        StatementAmounts::Options options;
        options.year = rpt.GLYear;
        options.columnFormat = rpt.ColumnFormat;
        options.rangesTable = tables.ranges;
        StatementAmounts amounts(db(), definition, options);
        // The first line with this heading counts.
        for (const StatementLine& line : definition.lines)
            if (line.heading == heading)
                return amounts.lineFigures(line, period ? period : rpt.GLPeriod, period ? 0 : rpt.GLPeriodTo)
                    .values;
        ADD_FAILURE() << "no line " << heading.toStdString();
        return {};
    }

    qint64 year_ = 0;
    std::unique_ptr<engine::Query> query_;
};

TEST_P(SampleStatementsTest, NetIncomeIsTheNegatedChangeOfRevenueAndExpenses) {
    auto rpt = statement(0, 1, 12);
    EXPECT_EQ(rpt->ColumnFormat, _("Net Change: Compare budget"));
    engine::Currency change;
    engine::Query rows(db());
    rows.sql = {"SELECT T.* FROM GLActual T INNER JOIN GLAccnt A ON A.GLAccountID = T.GLAccountID",
                QString("WHERE A.AccountType IN (3, 4) AND T.GLYear = %1").arg(year_)};
    rows.open();
    // Adds the twelve monthly amounts of each revenue and expense account as they are stored, with
    // credits negative.
    for (rows.first(); !rows.eof(); rows.next())
        for (int p = 1; p <= 12; ++p)
            change += rows.fieldByName(QString("Amount%1").arg(p)).asCurrency();
    const LineValues netIncome = values(*rpt, 0, _("Net Income"));
    // Revenue of -500 and expenses of 300 would sum to -200, which the statement shows as an
    // income of 200.
    EXPECT_EQ(netIncome[Value::ActChgThisMon], -change);
    // Rules out that the figures agree merely because both are zero.
    EXPECT_NE(netIncome[Value::ActChgThisMon], engine::Currency());
    EXPECT_NE(netIncome[Value::BudChgThisMon], engine::Currency());
    EXPECT_EQ(*netIncome[Value::Variance1],
              *netIncome[Value::ActChgThisMon] - *netIncome[Value::BudChgThisMon]);
    // Printed: actual, budget and variance of the range from period 1.
    EXPECT_EQ(printedLine(*rpt, _("Net Income")).size(), 3);
}

TEST_P(SampleStatementsTest, TheBalanceSheetBalancesInBothYears) {
    // Period 12 without a range, so the figures are balances at the year's end.
    auto rpt = statement(1, 12, 0);
    EXPECT_EQ(rpt->ColumnFormat, _("Balance: Compare year"));
    const LineValues assets = values(*rpt, 1, _("Total Assets"));
    const LineValues liabilities = values(*rpt, 1, _("Total Liabilities & Equity"));
    EXPECT_NE(assets[Value::ActBalThisMon], engine::Currency());
    EXPECT_EQ(assets[Value::ActBalThisMon], liabilities[Value::ActBalThisMon]);
    // The column format compares years, so last year's balances have to agree as well.
    EXPECT_EQ(assets[Value::ActBalThisMonLastYr], liabilities[Value::ActBalThisMonLastYr]);
    EXPECT_EQ(printedLine(*rpt, _("Total Assets")), printedLine(*rpt, _("Total Liabilities & Equity")));
}

TEST_P(SampleStatementsTest, TheStandardStatementsAgreeWithTheSamplesOwn) {
    // Used for its year and format only; the periods are passed to values one at a time.
    auto own = statement(0, 1, 0);
    // Both standard statements are read under kStandardStmtID from the same tables, so the income
    // statement is compared to the end before the balance sheet is built.
    buildStandardStatement(db(), StandardStatement::IncomeStatement);
    for (int period = 1; period <= 12; ++period) {
        SCOPED_TRACE(period);
        // The same heading is computed twice, from the standard tables here and from the company's
        // own statement below, and must agree in every single period, not just over the year.
        const auto standard = values(*own, kStandardStmtID, _("Net Income"), standardStatementTables(),
                                     period)[Value::ActChgThisMon];
        EXPECT_EQ(standard, values(*own, 0, _("Net Income"), {}, period)[Value::ActChgThisMon]);
    }
    auto balance = statement(1, 12, 0);
    buildStandardStatement(db(), StandardStatement::BalanceSheet);
    for (int period = 1; period <= 12; ++period) {
        SCOPED_TRACE(period);
        const auto tables = standardStatementTables();
        const LineValues assets = values(*balance, kStandardStmtID, _("Total Assets"), tables, period);
        EXPECT_NE(assets[Value::ActBalThisMon], engine::Currency());
        EXPECT_EQ(assets[Value::ActBalThisMon],
                  values(*balance, kStandardStmtID, _("Total Liabilities & Equity"), tables,
                         period)[Value::ActBalThisMon]);
    }
    dropStandardStatement(db());
}

// Printed as the wizard runs them; VORLIX_SCREENSHOT=/tmp/x keeps the first
// page of each as x-<language>-<statement>.png to look at.
TEST_P(SampleStatementsTest, TheStandardStatementsPrint) {
    for (const auto statement : {StandardStatement::BalanceSheet, StandardStatement::IncomeStatement}) {
        const bool balance = statement == StandardStatement::BalanceSheet;
        buildStandardStatement(db(), statement);
        auto rpt = std::make_unique<TrptFinancialStmt>(db());
        rpt->StmtID = kStandardStmtID;
        // Points the report at the standard statement's tables instead of the stored ones; needed
        // before PrepareReport.
        rpt->statementTables = standardStatementTables();
        rpt->StmtTitle = balance ? _("Balance Sheet") : _("Income Statement");
        rpt->ColumnFormat = balance ? _("Balance: Compare year") : _("Net Change: Compare period");
        rpt->GLYear = int(year_);
        rpt->GLPeriod = 12;
        rpt->PrepareReport();
        if (balance)
            EXPECT_EQ(printedLine(*rpt, _("Total Assets")),
                      printedLine(*rpt, _("Total Liabilities & Equity")));
        else
            EXPECT_EQ(printedLine(*rpt, _("Net Income")).size(), 4);  // period, previous, variance, year
        if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty()) {
            report::ReportGenerator generator(*rpt);
            generator.run();
            // Four pixels to the millimetre, so an A4 page of 210 by 297 mm becomes 840 by 1188.
            // paintPage gets the same factor, or the drawing would not fit the image.
            const QSizeF size = generator.document().pageSetup.pageSizeMm() * 4;
            QImage image(size.toSize(), QImage::Format_RGB32);
            // A new QImage has undefined contents, so the paper has to be painted first.
            image.fill(Qt::white);
            QPainter painter(&image);
            report::paintPage(painter, generator.document().pages.front(), 4);
            // Ends the drawing before the image is saved.
            painter.end();
            image.save(QString("%1-%2-%3.png").arg(path, GetParam(), balance ? "balance" : "income"));
        }
        // The report goes before the tables it was reading are dropped.
        rpt.reset();
        dropStandardStatement(db());
    }
}

TEST_P(SampleStatementsTest, BothStatementsValidateClean) {
    for (int stmtID : {0, 1}) {
        const StatementValidation result = validateStatement(db(), stmtID);
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(result.missing.empty()) << stmtID << " " << result.missing.front().account.toStdString();
        EXPECT_TRUE(result.moreThanOnce.empty()) << stmtID;
        EXPECT_TRUE(result.typeDiscrepancy.empty()) << stmtID;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleStatementsTest, ::testing::Values("en", "es"));

}  // namespace

}  // namespace vorlix::ledger_reports::test
