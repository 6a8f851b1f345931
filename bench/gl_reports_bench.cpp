// The trial balance, the general ledger summary and the general ledger over
// the shared posted ledger (LedgerCompany.h: 1,000,000 GLHist lines and their
// GLActual totals), each generated into a ReportDocument, against raw SQL
// reading the same numbers in the same run: the totals rows' change and
// balance per position, the history's debits and credits per position, and
// the history lines of one period by the history's account index.
#include "BenchSupport.h"
#include "LedgerCompany.h"

#include "ledger_reports/reports/GeneralLedgerReport.h"
#include "ledger_reports/reports/GeneralLedgerSummaryReport.h"
#include "ledger_reports/reports/TrialBalanceReport.h"
#include "report/ReportGenerator.h"

#include <QApplication>
#include <memory>

using namespace vorlix;

namespace {

constexpr int kYear = bench::kLedgerLastYear, kFrom = 3, kTo = 5;

std::unique_ptr<bench::LedgerCompany> shared;

bench::LedgerCompany& books() {
    if (!shared)
        shared = std::make_unique<bench::LedgerCompany>();
    return *shared;
}

int generate(report::Report& rpt) {
    report::ReportGenerator generator(rpt);
    generator.run();
    return generator.document().pageCount();
}

// Steps through every row of `sql`, reading every column.
void rawRead(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& bind = {}) {
    sqlite3_stmt* st = nullptr;
    bench::checkSqlite(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), db);
    if (bind)
        bind(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_double(st, c));
    sqlite3_finalize(st);
}

void BM_TrialBalance(benchmark::State& state) {
    int pages = 0;
    for (auto _ : state) {
        ledger_reports::TrptTrialBalance rpt(books().company.db());
        rpt.GLPeriod = kFrom;
        rpt.GLPeriodTo = kTo;
        rpt.qryGLAccnt.setParam("SelectedGLYear1", kYear);
        rpt.qryGLAccnt.setParam("SelectedGLYear2", kYear);
        rpt.qryGLAccnt.open();
        pages = generate(rpt);
    }
    state.counters["pages"] = pages;
}

void BM_RawTrialBalance(benchmark::State& state) {
    const std::string year = std::to_string(kYear);
    const std::string sums =
        "SUM(Amount3 + Amount4 + Amount5), SUM(OpeningBal + Amount1 + Amount2 + Amount3 + Amount4 + Amount5)";
    for (auto _ : state) {
        rawRead(books().raw,
                "SELECT T.GLAccountID, T.SubAccount1ID, T.SubAccount2ID, T.SubAccount3ID, T.ActualBudget, " + sums +
                    " FROM (SELECT * FROM GLActual WHERE GLYear = " + year +
                    " UNION ALL SELECT * FROM GLBudget WHERE GLYear = " + year +
                    ") T GROUP BY T.GLAccountID, T.SubAccount1ID, T.SubAccount2ID, T.SubAccount3ID, T.ActualBudget");
    }
}

void BM_Summary(benchmark::State& state) {
    int pages = 0;
    for (auto _ : state) {
        ledger_reports::TrptGeneralLedgerSummary rpt(books().company.db());
        rpt.GLPeriod = kFrom;
        const std::pair<const char*, int> params[] = {{"GLYear", kYear},   {"GLPeriod", kFrom},
                                                      {"GLYearTo", kYear}, {"GLPeriodTo", kTo},
                                                      {"SelectedGLYear", kYear}};
        for (const auto& [name, value] : params)
            rpt.qryGLAccnt.setParam(name, value);
        rpt.qryGLAccnt.open();
        pages = generate(rpt);
    }
    state.counters["pages"] = pages;
}

// The same debits and credits per position, read by the history's account index.
void BM_RawSummary(benchmark::State& state) {
    const std::string year = std::to_string(kYear);
    for (auto _ : state) {
        rawRead(books().raw,
                "SELECT A.GLAccountID, A.SubAccount1ID, A.SubAccount2ID, A.SubAccount3ID, A.OpeningBal + A.Amount1 + "
                "A.Amount2, (SELECT SUM(CASE WHEN H.Amount > 0 THEN H.Amount ELSE 0 END) || ' ' || "
                "SUM(CASE WHEN H.Amount < 0 THEN -H.Amount ELSE 0 END) FROM GLHist H WHERE H.GLAccountID = "
                "A.GLAccountID AND H.SubAccount1ID IS A.SubAccount1ID AND H.SubAccount2ID IS A.SubAccount2ID AND "
                "H.SubAccount3ID IS A.SubAccount3ID AND H.GLYear = " + year + " AND H.GLPeriod BETWEEN " +
                    std::to_string(kFrom) + " AND " + std::to_string(kTo) + ") FROM GLActual A WHERE A.GLYear = " +
                    year);
    }
}

void BM_GeneralLedger(benchmark::State& state) {
    int pages = 0;
    for (auto _ : state) {
        ledger_reports::TrptGeneralLedger rpt(books().company.db());
        rpt.GLPeriod = kFrom;
        rpt.GLYear = kYear;
        rpt.qryGLAccnt.setParam("SelectedGLYear", kYear);
        rpt.qryGLAccnt.open();
        rpt.tblGLHist.open();
        pages = generate(rpt);
    }
    state.counters["pages"] = pages;
}

// The period's lines of every position, one indexed SELECT per position.
void BM_RawGeneralLedger(benchmark::State& state) {
    sqlite3* db = books().raw;
    for (auto _ : state) {
        sqlite3_stmt* lines = nullptr;
        bench::checkSqlite(
            sqlite3_prepare_v2(db,
                               "SELECT * FROM GLHist WHERE GLAccountID = ?1 AND SubAccount1ID IS ?2 AND "
                               "SubAccount2ID IS ?3 AND SubAccount3ID IS ?4 AND GLYear = ?5 AND GLPeriod = ?6 "
                               "ORDER BY GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLYear, "
                               "GLPeriod, TransDate, JVNumber",
                               -1, &lines, nullptr),
            db);
        sqlite3_stmt* positions = nullptr;
        bench::checkSqlite(sqlite3_prepare_v2(db,
                                              "SELECT GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, "
                                              "OpeningBal + Amount1 + Amount2 FROM GLActual WHERE GLYear = ?1",
                                              -1, &positions, nullptr),
                           db);
        sqlite3_bind_int(positions, 1, kYear);
        while (sqlite3_step(positions) == SQLITE_ROW) {
            for (int c = 0; c < 4; ++c)
                sqlite3_bind_value(lines, c + 1, sqlite3_column_value(positions, c));
            sqlite3_bind_int(lines, 5, kYear);
            sqlite3_bind_int(lines, 6, kFrom);
            while (sqlite3_step(lines) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(lines); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_double(lines, c));
            sqlite3_reset(lines);
        }
        sqlite3_finalize(positions);
        sqlite3_finalize(lines);
    }
}

BENCHMARK(BM_TrialBalance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawTrialBalance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Summary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSummary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneralLedger)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawGeneralLedger)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    books();  // built before timing starts
    const int rc = bench::runComparisons(argc, argv,
                                         {{"trial-balance", "BM_TrialBalance", "BM_RawTrialBalance", 0.3},
                                          {"gl-summary", "BM_Summary", "BM_RawSummary", 0.3},
                                          {"general-ledger-one-period", "BM_GeneralLedger", "BM_RawGeneralLedger", 0.3}});
    shared.reset();  // the company goes before the application
    return rc;
}
