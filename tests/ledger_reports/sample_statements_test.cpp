// The sample company's two statements over its posted vouchers, generated and
// previewed in English and in Spanish: the income statement's net income is
// the negated net change of every revenue and expense account, the balance
// sheet balances in both years.
#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger/vouchers/JVPosting.h"
#include "ledger_reports/FinancialStmtReport.h"
#include "ledger_reports/StatementValidation.h"
#include "report/ReportGenerator.h"
#include "sample/SampleCompany.h"
#include "statement_fixture.h"
#include "ui/Translate.h"

namespace vorlix::ledger_reports::test {

namespace {

class SampleStatementsTest : public StatementTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        ui::setLanguage(GetParam());
        sample::SampleCompany(db(), "United States").CreateSampleData(QDate(2026, 1, 15));
        ledger::JVPosting posting(db());
        ASSERT_TRUE(posting.lockTables());
        posting.postAll();
        year_ = scalar("SELECT MAX(GLYear) FROM GLActual").asInteger();
    }
    void TearDown() override { ui::setLanguage("en"); }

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
    LineValues values(TrptFinancialStmt& rpt, int stmtID, const QString& heading) {
        const StatementDefinition definition = readStatement(db(), stmtID);
        StatementAmounts::Options options;
        options.year = rpt.GLYear;
        options.columnFormat = rpt.ColumnFormat;
        StatementAmounts amounts(db(), definition, options);
        for (const StatementLine& line : definition.lines)
            if (line.heading == heading)
                return amounts.lineFigures(line, rpt.GLPeriod, rpt.GLPeriodTo).values;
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
    for (rows.first(); !rows.eof(); rows.next())
        for (int p = 1; p <= 12; ++p)
            change += rows.fieldByName(QString("Amount%1").arg(p)).asCurrency();
    const LineValues netIncome = values(*rpt, 0, _("Net Income"));
    EXPECT_EQ(netIncome[Value::ActChgThisMon], -change);
    EXPECT_NE(netIncome[Value::ActChgThisMon], engine::Currency());
    EXPECT_NE(netIncome[Value::BudChgThisMon], engine::Currency());
    EXPECT_EQ(*netIncome[Value::Variance1],
              *netIncome[Value::ActChgThisMon] - *netIncome[Value::BudChgThisMon]);
    // Printed: actual, budget and variance of the range from period 1.
    EXPECT_EQ(printedLine(*rpt, _("Net Income")).size(), 3);
}

TEST_P(SampleStatementsTest, TheBalanceSheetBalancesInBothYears) {
    auto rpt = statement(1, 12, 0);
    EXPECT_EQ(rpt->ColumnFormat, _("Balance: Compare year"));
    const LineValues assets = values(*rpt, 1, _("Total Assets"));
    const LineValues liabilities = values(*rpt, 1, _("Total Liabilities & Equity"));
    EXPECT_NE(assets[Value::ActBalThisMon], engine::Currency());
    EXPECT_EQ(assets[Value::ActBalThisMon], liabilities[Value::ActBalThisMon]);
    EXPECT_EQ(assets[Value::ActBalThisMonLastYr], liabilities[Value::ActBalThisMonLastYr]);
    EXPECT_EQ(printedLine(*rpt, _("Total Assets")), printedLine(*rpt, _("Total Liabilities & Equity")));
}

TEST_P(SampleStatementsTest, BothStatementsValidateClean) {
    for (int stmtID : {0, 1}) {
        const StatementValidation result = validateStatement(db(), stmtID);
        EXPECT_TRUE(result.missing.empty()) << stmtID << " " << result.missing.front().account.toStdString();
        EXPECT_TRUE(result.moreThanOnce.empty()) << stmtID;
        EXPECT_TRUE(result.typeDiscrepancy.empty()) << stmtID;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleStatementsTest, ::testing::Values("en", "es"));

}  // namespace

}  // namespace vorlix::ledger_reports::test
