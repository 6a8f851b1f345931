// The trial balance, the general ledger summary and the general ledger over
// the shared posted ledger (LedgerCompany.h: 1,000,000 GLHist lines and their
// GLActual totals), each generated into a ReportDocument, against raw SQL
// giving the same numbers in the same run: each position's change and balance
// aggregated from its posted lines, its debits and credits of the range
// likewise, and one period's lines by the history's period index. The chart
// has 1,001 accounts, so that every account has lines in every year and period.
#include "BenchSupport.h"
#include "LedgerCompany.h"

#include "ledger_reports/reports/GeneralLedgerReport.h"
#include "ledger_reports/reports/GeneralLedgerSummaryReport.h"
#include "ledger_reports/reports/TrialBalanceReport.h"
#include "report/engine/ReportGenerator.h"

#include <QApplication>
#include <memory>

using namespace vorlix;

namespace {

constexpr int kYear = bench::kLedgerLastYear, kFrom = 3, kTo = 5;
// The fixture posts the last year's lines in its even periods only.
constexpr int kLinesPeriod = 4;
constexpr int kAccounts = 1001;

std::unique_ptr<bench::LedgerCompany> shared;

bench::LedgerCompany& books() {
    if (!shared)
        shared = std::make_unique<bench::LedgerCompany>(kAccounts);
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
        rpt.openQuery();
        pages = generate(rpt);
    }
    state.counters["pages"] = pages;
}

// The change of periods 3 to 5 and the balance at 5, per position, from the posted lines.
void BM_RawTrialBalance(benchmark::State& state) {
    for (auto _ : state) {
        rawRead(books().raw,
                "SELECT GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, "
                "SUM(CASE WHEN GLPeriod >= " + std::to_string(kFrom) + " THEN Amount ELSE 0 END), SUM(Amount) "
                "FROM GLHist WHERE GLYear = " + std::to_string(kYear) + " AND GLPeriod <= " + std::to_string(kTo) +
                    " GROUP BY GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID");
    }
}

// The same read from the totals rows, for the record: no aggregation at all.
void BM_RawTrialBalanceTotals(benchmark::State& state) {
    const std::string year = std::to_string(kYear);
    for (auto _ : state) {
        rawRead(books().raw,
                "SELECT GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, ActualBudget, "
                "Amount3 + Amount4 + Amount5, OpeningBal + Amount1 + Amount2 + Amount3 + Amount4 + Amount5 "
                "FROM GLActual WHERE GLYear = " + year + " UNION ALL SELECT GLAccountID, SubAccount1ID, "
                "SubAccount2ID, SubAccount3ID, ActualBudget, Amount3 + Amount4 + Amount5, OpeningBal + Amount1 + "
                "Amount2 + Amount3 + Amount4 + Amount5 FROM GLBudget WHERE GLYear = " + year);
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
        rpt.openQuery();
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
        rpt.GLPeriod = kLinesPeriod;
        rpt.GLYear = kYear;
        rpt.qryGLAccnt.setParam("SelectedGLYear", kYear);
        rpt.tblGLHist.open();
        rpt.openQuery();
        pages = generate(rpt);
    }
    state.counters["pages"] = pages;
}

// The period's lines, by the history's period index, and the positions' opening balances.
void BM_RawGeneralLedger(benchmark::State& state) {
    const std::string year = std::to_string(kYear);
    for (auto _ : state) {
        rawRead(books().raw, "SELECT GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, OpeningBal + Amount1 "
                             "+ Amount2 + Amount3 FROM GLActual WHERE GLYear = " + year);
        rawRead(books().raw, "SELECT * FROM GLHist WHERE GLYear = " + year +
                                 " AND GLPeriod = " + std::to_string(kLinesPeriod));
    }
}

BENCHMARK(BM_TrialBalance)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);
BENCHMARK(BM_RawTrialBalance)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);
BENCHMARK(BM_RawTrialBalanceTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Summary)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);
BENCHMARK(BM_RawSummary)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);
BENCHMARK(BM_GeneralLedger)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);
BENCHMARK(BM_RawGeneralLedger)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    books();  // built before timing starts
    const int rc = bench::runComparisons(argc, argv,
                                         {{"trial-balance", "BM_TrialBalance" + bench::kWarmedUp,
                                           "BM_RawTrialBalance" + bench::kWarmedUp, 0.3},
                                          {"gl-summary", "BM_Summary" + bench::kWarmedUp, "BM_RawSummary" + bench::kWarmedUp, 0.3},
                                          {"general-ledger-one-period", "BM_GeneralLedger" + bench::kWarmedUp,
                                           "BM_RawGeneralLedger" + bench::kWarmedUp, 0.3}});
    shared.reset();  // the company goes before the application
    return rc;
}
