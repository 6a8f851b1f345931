// The GL charts over a GLActual (and a GLBudget) of 800,000 rows: 10,000
// accounts, each with the 8 combinations of sub-accounts 1 to 3 (set or not),
// over ten years; every third account a revenue, every third an expense.
// Each chart is built into its ChartContent, against the raw grouped SELECT
// of the same rows in the same run.
#include "BenchSupport.h"
#include "LedgerCompany.h"

#include "charts/RankingChart.h"
#include "charts/gl/GLAccountChart.h"
#include "charts/gl/GLIncomeChart.h"
#include "charts/gl/GLTopExpensesChart.h"

#include <QApplication>
#include <memory>

using namespace vorlix;

namespace {

constexpr int kAccounts = 10'000, kFirstYear = 2015, kYears = 10;

// Each fact table holds accounts() x 8 x kYears rows: 800,000 in full, 80,000 in a quick run.
int accounts() {
    return bench::quick() ? kAccounts / 10 : kAccounts;
}

// The account list is written through the engine, the two large tables through raw on the same
// file. The charts then read by the engine and the baselines by raw.
struct ChartBooks {
    test::TestCompany company;
    sqlite3* raw = nullptr;

    ChartBooks() {
        const QString file = company.directory() + "/company.DAT";
        bench::checkSqlite(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        // Two connections use the file, so raw waits up to ten seconds for a lock before it
        // reports the database busy.
        sqlite3_busy_timeout(raw, 10000);
        {  // through the engine: the name index uses its collation
            engine::Transaction transaction(company.db());
            engine::Table chart(company.db(), "GLAccnt");
            chart.open();
            // The last value, 1 + a % 5, spreads the accounts evenly over types 1 to 5: account 1
            // gets type 2, account 2 type 3, account 3 type 4, account 5 type 1. The baselines
            // filter on types 3 and 4.
            for (int a = 1; a <= accounts(); ++a)
                chart.appendRecord(
                    {a, QString::number(100000 + a), "Account " + QString::number(a), QVariant(), 1 + a % 5});
            // SQLite allows one writer at a time, so the engine must have committed before raw
            // starts its own inserts.
            transaction.commit();
        }
        // A single transaction holds the inserts for both tables; without it SQLite would commit
        // after each row.
        bench::execSqlite(raw, "BEGIN");
        for (const char* table : {"GLActual", "GLBudget"})
            fill(table);
        bench::execSqlite(raw, "COMMIT");
    }
    // raw is closed here, before the company member and its files are destroyed.
    ~ChartBooks() { sqlite3_close(raw); }

    // A table name can't be bound as a parameter, so it is joined into the SQL. The caller passes
    // only its two literals.
    void fill(const std::string& table) {
        sqlite3_stmt* st = nullptr;
        std::string sql =
            "INSERT INTO " + table +
            " (GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLYear, ActualBudget, "
            "OpeningBal, Amount1, Amount2, Amount3, Amount4, Amount5, Amount6, Amount7, Amount8, "
            "Amount9, Amount10, Amount11, Amount12) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?)";
        bench::checkSqlite(sqlite3_prepare_v2(raw, sql.c_str(), -1, &st, nullptr), raw);
        const char* kind = table == "GLActual" ? "A" : "B";
        for (int a = 1; a <= accounts(); ++a)
            for (int combo = 0; combo < 8; ++combo)
                for (int y = 0; y < kYears; ++y) {
                    sqlite3_bind_int(st, 1, a);
                    // Bits 0 to 2 of combo decide which sub-accounts are set: combo 5, binary 101,
                    // sets the first and third to 1 and leaves the second null. The nulls must be
                    // bound explicitly because sqlite3_reset keeps the values bound for the row
                    // before.
                    for (int s = 0; s < 3; ++s)
                        if (combo & (1 << s))
                            sqlite3_bind_int(st, 2 + s, 1);
                        else
                            sqlite3_bind_null(st, 2 + s);
                    sqlite3_bind_int(st, 5, kFirstYear + y);
                    // SQLITE_STATIC makes SQLite keep the pointer without copying, which suits a
                    // string literal that outlives the statement.
                    sqlite3_bind_text(st, 6, kind, -1, SQLITE_STATIC);
                    // Opening balances run from 0 to 990 in tens: account 250 gets 500.
                    sqlite3_bind_double(st, 7, (a % 100) * 10.0);
                    // Amounts fill parameters 8 to 19. They lie between -75 and 174.75 in steps of
                    // a quarter, which a double holds exactly: account 1, month 1, first year
                    // gives (7 + 13 + 0) % 1000 - 300 = -280, times 0.25 = -70.
                    for (int n = 1; n <= 12; ++n)
                        sqlite3_bind_double(st, 7 + n, ((a * 7 + n * 13 + y) % 1000 - 300) * 0.25);
                    bench::checkSqlite(sqlite3_step(st), raw);
                    sqlite3_reset(st);
                }
        sqlite3_finalize(st);
    }
};

std::unique_ptr<ChartBooks> shared;

// main calls this before the benchmarks run, so the long build falls in no measurement.
ChartBooks& books() {
    if (!shared)
        shared = std::make_unique<ChartBooks>();
    return *shared;
}

// Prepares, runs and finalises in one go, so the baselines include parsing the SQL. Columns are
// all read as doubles, and SQLite converts text and turns null into 0.
void rawRead(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    bench::checkSqlite(sqlite3_prepare_v2(books().raw, sql.c_str(), -1, &st, nullptr), books().raw);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_double(st, c));
    sqlite3_finalize(st);
}

// The result begins with a comma, ", SUM(Amount1), SUM(Amount2)" and so on, so it has to follow at
// least one other column in the SELECT.
std::string sums() {
    std::string s;
    for (int n = 1; n <= 12; ++n)
        s += ", SUM(Amount" + std::to_string(n) + ")";
    return s;
}

// Type 2 agrees with the type account 1 was given when the books were filled, 1 + 1 % 5.
charts::GLChartRequest request(charts::GLChart chart, bool budget) {
    charts::GLChartRequest r;
    r.chart = chart;
    r.budget = budget;
    r.accountId = 1;
    r.accountType = 2;
    return r;
}

// The point count of the first series is published as a counter, which shows how much the chart
// produced and keeps the result in use.
void BM_IncomeByPeriod(benchmark::State& state) {
    size_t points = 0;
    for (auto _ : state)
        points =
            charts::buildGLIncomeChart(books().company.db(), request(charts::GLChart::IncomeByPeriod, false))
                .series.front()
                .points.size();
    state.counters["points"] = double(points);
}

// Built once at start-up. Rows whose account has no match carry a null AccountType, so the WHERE
// drops them despite the outer join.
const std::string kRawIncome = "SELECT GLYear" + sums() +
                               " FROM GLActual A LEFT OUTER JOIN GLAccnt G ON A.GLAccountID = G.GLAccountID "
                               "WHERE AccountType = 3 OR AccountType = 4 GROUP BY GLYear";

void BM_RawIncome(benchmark::State& state) {
    for (auto _ : state)
        rawRead(kRawIncome);
}

void BM_IncomeBudget(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            charts::buildGLIncomeChart(books().company.db(), request(charts::GLChart::IncomeByPeriod, true)));
}

void BM_RawIncomeBudget(benchmark::State& state) {
    std::string budget = kRawIncome;
    // Swaps the first "GLActual", eight characters, for the budget table. The alias A stays, so
    // the join below it needs no change.
    budget.replace(budget.find("GLActual"), 8, "GLBudget");
    for (auto _ : state) {
        rawRead(kRawIncome);
        rawRead(budget);
    }
}

void BM_TopExpenses(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(charts::buildGLTopExpensesChart(
            books().company.db(), request(charts::GLChart::TopExpenses, false), charts::RankWindow{}));
}

// The twelve months are added within a row before SUM. COALESCE counts an empty month as 0; a
// single null would otherwise make the whole row's total null.
void BM_RawTopExpenses(benchmark::State& state) {
    std::string total;
    for (int n = 1; n <= 12; ++n)
        total += (n > 1 ? " + " : "") + std::string("COALESCE(Amount") + std::to_string(n) + ",0)";
    for (auto _ : state)
        rawRead(
            "SELECT A.GLAccountID, GLAccount, AccountName, SUM(" + total +
            ") AS TotAmount FROM GLActual A LEFT OUTER JOIN GLAccnt G ON A.GLAccountID = G.GLAccountID "
            "WHERE AccountType = 4 GROUP BY A.GLAccountID, GLAccount, AccountName ORDER BY TotAmount DESC");
}

void BM_AccountBudget(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(charts::buildGLAccountChart(
            books().company.db(), request(charts::GLChart::AccountByPeriod, true)));
}

// Account 1 has 80 rows per table, 8 combinations over 10 years, which the grouping folds into 10.
void BM_RawAccountBudget(benchmark::State& state) {
    for (auto _ : state)
        for (const char* table : {"GLActual", "GLBudget"})
            rawRead(std::string("SELECT GLYear, SUM(OpeningBal)") + sums() + " FROM " + table +
                    " WHERE GLAccountID = 1 GROUP BY GLYear");
}

BENCHMARK(BM_IncomeByPeriod)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawIncome)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncomeBudget)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawIncomeBudget)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopExpenses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawTopExpenses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountBudget)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawAccountBudget)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which chooses its platform as it is constructed; a platform
    // set by the caller is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    books();  // built before timing starts
    // These strings are matched to the registered benchmarks by name. None of them fixes its
    // iterations, so the plain function names are enough.
    const int rc = bench::runInterleavedComparisons(
        argc, argv,
        {{"gl-income-by-period", "BM_IncomeByPeriod", "BM_RawIncome", 0.5},
         {"gl-income-budget", "BM_IncomeBudget", "BM_RawIncomeBudget", 0.33},
         {"gl-top-expenses", "BM_TopExpenses", "BM_RawTopExpenses", 0.5},
         {"gl-account-budget", "BM_AccountBudget", "BM_RawAccountBudget", 0.5}});
    shared.reset();  // the company goes before the application
    return rc;
}
