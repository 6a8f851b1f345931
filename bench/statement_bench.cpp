// A financial statement of 500 detail lines and 10 totals over the shared
// posted ledger (LedgerCompany.h): the statement report's whole generation
// into a ReportDocument against raw SQL aggregations of the same figures (the
// sums per detail line and per total for the two years the report reads).
#include "BenchSupport.h"
#include "LedgerCompany.h"

#include "ledger_reports/statements/FinancialStmtReport.h"
#include "report/engine/ReportGenerator.h"

#include <QApplication>
#include <memory>

using namespace vorlix;

namespace {

constexpr int kDetailLines = 500, kTotals = 10;
constexpr const char* kFormat = "Net Change: Compare year";

// The report reads no FStmt row: its caller hands it title and format.
// Detail line n covers one account, the accounts taken in turn; total k sums
// detail lines 50k+1 .. 50k+50.
void fillStatement(sqlite3* db) {
    bench::execSqlite(db, "BEGIN");
    for (int seq = 1; seq <= kDetailLines; ++seq) {
        const std::string n = std::to_string(seq);
        const int total = kDetailLines + 1 + (seq - 1) / (kDetailLines / kTotals);
        bench::execSqlite(
            db, "INSERT INTO FStmtLin (StmtID, Seq, LineNo, LineHeading, LineType) VALUES (0, " + n + ", " +
                    n + ", 'Line " + n + "', 'Detail')");
        bench::execSqlite(db, "INSERT INTO FStmtLAc (StmtID, Seq, AccountFrom) VALUES (0, " + n + ", '" +
                                  std::to_string(1001 + (seq - 1) % bench::kLedgerAccounts) + "')");
        bench::execSqlite(db, "INSERT INTO FStmtLTo (StmtID, Seq, TotalLineSeq) VALUES (0, " + n + ", " +
                                  std::to_string(total) + ")");
    }
    for (int seq = kDetailLines + 1; seq <= kDetailLines + kTotals; ++seq) {
        const std::string n = std::to_string(seq);
        bench::execSqlite(
            db, "INSERT INTO FStmtLin (StmtID, Seq, LineNo, LineHeading, LineType) VALUES (0, " + n + ", " +
                    n + ", 'Total " + n + "', 'Total')");
    }
    bench::execSqlite(db, "COMMIT");
}

struct Books {
    bench::LedgerCompany ledger;
    Books() { fillStatement(ledger.raw); }
};

std::unique_ptr<Books> shared;

Books& books() {
    if (!shared)
        shared = std::make_unique<Books>();
    return *shared;
}

void BM_StatementReport(benchmark::State& state) {
    Books& b = books();
    int pages = 0;
    for (auto _ : state) {
        ledger_reports::TrptFinancialStmt rpt(b.ledger.company.db());
        rpt.StmtID = 0;
        rpt.GLYear = bench::kLedgerLastYear;
        rpt.GLPeriod = 3;
        rpt.ColumnFormat = kFormat;
        rpt.PrepareReport();
        report::ReportGenerator generator(rpt);
        generator.run();
        pages = generator.document().pageCount();
    }
    state.counters["pages"] = pages;
}

std::string sums() {
    std::string columns = "SUM(T.OpeningBal)";
    for (int p = 1; p <= 12; ++p)
        columns += ", SUM(T.Amount" + std::to_string(p) + ")";
    return columns;
}

void BM_RawAggregation(benchmark::State& state) {
    Books& b = books();
    const std::string ranges =
        " FROM FStmtLAc R INNER JOIN GLAccnt A ON A.GLAccount >= R.AccountFrom"
        " AND A.GLAccount <= COALESCE(R.AccountTo, R.AccountFrom)"
        " INNER JOIN GLActual T ON T.GLAccountID = A.GLAccountID AND T.GLYear BETWEEN " +
        std::to_string(bench::kLedgerLastYear - 1) + " AND " + std::to_string(bench::kLedgerLastYear);
    const std::string queries[] = {
        "SELECT R.Seq, T.GLYear, " + sums() + ranges + " WHERE R.StmtID = 0 GROUP BY R.Seq, T.GLYear",
        "SELECT K.TotalLineSeq, T.GLYear, " + sums() + ranges +
            " INNER JOIN FStmtLTo K ON K.StmtID = R.StmtID AND K.Seq = R.Seq WHERE R.StmtID = 0"
            " GROUP BY K.TotalLineSeq, T.GLYear"};
    for (auto _ : state) {
        for (const std::string& sql : queries) {
            sqlite3_stmt* st = nullptr;
            bench::checkSqlite(sqlite3_prepare_v2(b.ledger.raw, sql.c_str(), -1, &st, nullptr), b.ledger.raw);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_double(st, c));
            sqlite3_finalize(st);
        }
    }
}

BENCHMARK(BM_StatementReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawAggregation)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    books();  // built before timing starts
    const int rc = bench::runInterleavedComparisons(
        argc, argv, {{"statement-report-500-lines", "BM_StatementReport", "BM_RawAggregation", 0.3}});
    shared.reset();  // the company goes before the application
    return rc;
}
