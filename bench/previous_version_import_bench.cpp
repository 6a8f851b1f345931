// The whole import from the previous version against raw prepared inserts of the
// same rows into an empty company in one transaction: ours checks the folder,
// builds a new company file beside the open one, empties and fills its 56 tables
// through table cursors, swaps it in and opens it, so it may take up to three
// times as long. The old company holds 1,000,000 rows (100,000 with
// VORLIX_BENCH_QUICK): a chart of 1,000 accounts, 100,000 customers and the
// rest ledger history.
#include "BenchSupport.h"
#include "FreshCompany.h"
#include "RawSqlite.h"

#include "engine/Database.h"
#include "engine/sqlite/UnicodeFunctions.h"
#include "maintenance/import/ImportRun.h"
#include "shell/CompanyTables.h"
#include "shell/Globals.h"
#include "shell/tables/CompanyTableDefs.h"
#include "support/OldCompanyFolder.h"
#include "support/company/TestCompany.h"

#include <sqlite3.h>
#include <QApplication>

#include <memory>

using namespace vorlix;

namespace {

// History rows refer to accounts 1 to kAccounts, the same IDs that both sides give the chart of
// accounts.
constexpr int kAccounts = 1000;
// Covers accounts, customers and history together; the single Company row of the old folder is not
// counted.
qint64 totalRows() {
    return bench::quick() ? 100'000 : 1'000'000;
}
qint64 customerRows() {
    return totalRows() / 10;
}
// The remainder after the other two tables: 1,000,000 - 1,000 - 100,000 = 899,000 rows, or 89,000
// in a quick run.
qint64 historyRows() {
    return totalRows() - kAccounts - customerRows();
}

// The varying fields of one history row, shared by the old company's files and the raw inserts so
// that both hold the same data.
struct HistoryRow {
    int account;
    int period;
    double amount;
    QDate date;
};
HistoryRow historyRow(qint64 i) {
    const int period = 1 + int(i % 12);
    return {1 + int(i % kAccounts), period, double(i % 997) - 498.25, QDate(2019, period, 1 + int(i % 28))};
}
// Pads to seven digits, so 42 becomes C0000042. The largest index, 99,999, still fits, which keeps
// the numbers distinct and equal in length.
QString customerNumber(qint64 i) {
    return QStringLiteral("C%1").arg(i, 7, 10, QChar('0'));
}

// The folder is built on the first call and kept in a static until the program exits, so its path
// stays usable for every iteration. The row lambdas take a zero-based index, while the IDs start
// at 1.
const test::OldCompanyFolder& oldCompany() {
    using namespace shell::tables;
    static const std::unique_ptr<test::OldCompanyFolder> folder = [] {
        auto f = std::make_unique<test::OldCompanyFolder>();
        f->table("Company.DAT", test::columnsOf(CompanyTable()),
                 {{{"CompanyNo", 1}, {"CompanyName", "Old Co"}}});
        f->table("GLAccnt.DAT", test::columnsOf(GLAccntTable()), kAccounts, [](qint64 i) {
            return QVariantMap{{"GLAccountID", i + 1},
                               {"GLAccount", QString::number(10001 + i)},
                               {"AccountName", QStringLiteral("Account %1").arg(i + 1)},
                               {"AccountType", 4}};
        });
        f->table("Customer.DAT", test::columnsOf(CustomerTable()), customerRows(), [](qint64 i) {
            return QVariantMap{{"CustomerID", i + 1}, {"CustomerNo", customerNumber(i)}, {"CurrencyID", 1}};
        });
        // Integer division gives four consecutive rows the same JVNumber: rows 0 to 3 get 0, rows
        // 4 to 7 get 1. rawInserts repeats this rule and the constant fields, so a change here
        // belongs there as well.
        f->table("GLHist.DAT", test::columnsOf(GLHistTable()), historyRows(), [](qint64 i) {
            const HistoryRow r = historyRow(i);
            return QVariantMap{{"GLHistID", i + 1},
                               {"GLAccountID", r.account},
                               {"GLYear", 2019},
                               {"GLPeriod", r.period},
                               {"Source", "GJ"},
                               {"TransType", "JV"},
                               {"JVNumber", qint64(i / 4)},
                               {"TransDate", r.date},
                               {"Amount", r.amount},
                               {"TransDescription", "Monthly entry"},
                               {"Reconciled", false},
                               {"Reconciling", false}};
        });
        return f;
    }();
    return *folder;
}

void BM_PreviousVersionImport(benchmark::State& state) {
    // Fetched before the loop, so writing the old company's files is not part of the measured
    // time.
    const QString folder = oldCompany().path();
    maintenance::ImportHooks hooks;
    // The confirmation is answered with yes in code and the other hooks do nothing, so the run
    // waits for no one and no display work is timed.
    hooks.confirm = [](const QString&) { return true; };
    hooks.started = [] {};
    hooks.status = [](const QString&) {};
    hooks.progress = [](int, int) {};
    hooks.warning = [](const QString&) {};
    hooks.swapStep = [](const QString&) {};
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration imports into a new company, created while the clock is stopped, so no
        // run starts from the result of the one before.
        auto company = std::make_unique<test::TestCompany>();
        company->context().tblCompany().open();
        // This flag is global and outlives the company, so it is set again for each pass.
        shell::SampleCompanyOpen = false;
        state.ResumeTiming();
        maintenance::ImportRun run(company->context(), hooks);
        // Any outcome other than Imported counts as a failure, so an import that stops early
        // cannot pass as a fast one.
        const bool imported = run.run(folder) == maintenance::ImportRun::Outcome::Imported;
        state.PauseTiming();
        if (!imported)
            state.SkipWithError("the import did not run");
        // SkipWithError does not leave the function, so a failed pass gets here too. The company
        // is torn down while the clock is still stopped.
        company.reset();
        state.ResumeTiming();
    }
    // Lets the library report rows per second over all iterations.
    state.SetItemsProcessed(state.iterations() * totalRows());
}

// The length -1 makes SQLite read up to the terminating zero. The caller owns the statement and
// has to finalize it.
sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    bench::checkSqlite(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), db);
    return st;
}

// The reset makes the statement ready for its next row but keeps the bound values, so callers bind
// every parameter again before each step.
void step(sqlite3_stmt* st, sqlite3* db) {
    bench::checkSqlite(sqlite3_step(st), db);
    sqlite3_reset(st);
}

// Writes the rows of oldCompany() except the Company record, using the same helpers and constants.
// The three statements are prepared once and reused, and a single transaction spares a commit per
// row.
void rawInserts(sqlite3* db) {
    sqlite3_stmt* account = prepare(
        db, "INSERT INTO GLAccnt (GLAccountID, GLAccount, AccountName, AccountType) VALUES (?,?,?,4)");
    sqlite3_stmt* customer =
        prepare(db, "INSERT INTO Customer (CustomerID, CustomerNo, CurrencyID) VALUES (?,?,1)");
    sqlite3_stmt* history =
        prepare(db,
                "INSERT INTO GLHist (GLAccountID, GLYear, GLPeriod, Source, TransType, JVNumber, TransDate, "
                "Amount, TransDescription, Reconciled, Reconciling) "
                "VALUES (?,2019,?,'GJ','JV',?,?,?,'Monthly entry',0,0)");
    bench::execSqlite(db, "BEGIN");
    for (int i = 0; i < kAccounts; ++i) {
        sqlite3_bind_int(account, 1, i + 1);
        // The UTF-8 bytes belong to a temporary that is gone before step() runs, so
        // SQLITE_TRANSIENT is needed to make SQLite take its own copy.
        sqlite3_bind_text(account, 2, QString::number(10001 + i).toUtf8().constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(account, 3, QStringLiteral("Account %1").arg(i + 1).toUtf8().constData(), -1,
                          SQLITE_TRANSIENT);
        step(account, db);
    }
    for (qint64 i = 0; i < customerRows(); ++i) {
        sqlite3_bind_int64(customer, 1, i + 1);
        sqlite3_bind_text(customer, 2, customerNumber(i).toUtf8().constData(), -1, SQLITE_TRANSIENT);
        step(customer, db);
    }
    for (qint64 i = 0; i < historyRows(); ++i) {
        const HistoryRow r = historyRow(i);
        // The six parameters are account, period, JVNumber, date, amount in that order after the
        // fixed year, so binds and column list must be kept in step.
        sqlite3_bind_int(history, 1, r.account);
        sqlite3_bind_int(history, 2, r.period);
        sqlite3_bind_int64(history, 3, i / 4);
        sqlite3_bind_text(history, 4, r.date.toString(Qt::ISODate).toUtf8().constData(), -1,
                          SQLITE_TRANSIENT);
        sqlite3_bind_double(history, 5, r.amount);
        step(history, db);
    }
    bench::execSqlite(db, "COMMIT");
    sqlite3_finalize(account);
    sqlite3_finalize(customer);
    sqlite3_finalize(history);
}

// A company with its tables, closed for the raw connection.
struct TablesCompany : bench::EmptyCompany {
    TablesCompany() {
        shell::CompanyTables(db).CreateCompanyTables();
        db.close();
    }
};

void BM_RawInserts(benchmark::State& state) {
    // The customer number's index needs the engine's functions.
    bench::timeRawWrites<TablesCompany>(state, totalRows(), rawInserts, engine::sqlite::registerUnicodeFunctions);
}

// The iteration count becomes part of the reported name, "/iterations:3", which main uses to pair
// the two results.
BENCHMARK(BM_PreviousVersionImport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawInserts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when QApplication is constructed, so the variable must be set
    // before that. Offscreen lets the benchmark run without a display, and a value already set
    // from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runComparisons(argc, argv,
                                 {{"previous-version-import", "BM_PreviousVersionImport/iterations:3",
                                   "BM_RawInserts/iterations:3", 0.33}});
}
