// The ledger's inquiry windows end to end over 1,000,000 posted lines (100,000
// with VORLIX_BENCH_QUICK): GL totals and GL history are created (their
// queries open; the history's Max set to its largest), painted, and sent
// Ctrl+End, against raw SELECTs that read the same rows of the same joins; the
// counters give the memory peak of those runs, which must not grow with the
// number of lines. Also a per-account sum of the history through Query against
// the same statement on raw SQLite.
#include "BenchSupport.h"
#include "LedgerCompany.h"

#include "engine/Query.h"
#include "ledger/inquiry/periods/GLBalancesForm.h"
#include "ledger/inquiry/history/GLHistoryForm.h"
#include "ledger/inquiry/MyDBGrid.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include <fstream>
#include <memory>
#include <string>

using namespace vorlix;

namespace {

// Fifty accounts: the per-account sum is one first page of a query.
constexpr int kAccounts = 50;

const char* kRawTotalsSelect =
    "SELECT g.GLAccountID, g.GLAccount, g.AccountName, g.AccountType, a.*, s1.SubAccount, s1.SubAccountName, "
    "s2.SubAccount, s2.SubAccountName, s3.SubAccount, s3.SubAccountName FROM GLAccnt g "
    "LEFT OUTER JOIN GLActual a ON g.GLAccountID = a.GLAccountID "
    "LEFT OUTER JOIN GLAcSub1 s1 ON a.SubAccount1ID = s1.SubAccountID "
    "LEFT OUTER JOIN GLAcSub2 s2 ON a.SubAccount2ID = s2.SubAccountID "
    "LEFT OUTER JOIN GLAcSub3 s3 ON a.SubAccount3ID = s3.SubAccountID "
    "ORDER BY g.GLAccount, s1.SubAccount, s2.SubAccount, s3.SubAccount, a.GLYear";
const char* kSums = "SELECT GLAccountID, SUM(Amount) AS Total FROM GLHist GROUP BY GLAccountID";

// The company and the lookups its windows read.
struct Books {
    bench::LedgerCompany data{kAccounts};
    shell::TdmLookUps lookups{data.company.db()};
    Books() {
        // The raw connection reads with the engine's page cache, so that the
        // comparison is of the statements, not of the caches.
        bench::execSqlite(data.raw, "PRAGMA cache_size=-65536");
        shell::dmLookUps = &lookups;
    }
    ~Books() { shell::dmLookUps = nullptr; }
};

std::unique_ptr<Books> books;

Books& data() {
    if (!books)
        books = std::make_unique<Books>();
    return *books;
}

// The rows Ctrl+End reached in each window, so that the raw reads read as many.
int totalsEndRow = 0, historyEndRow = 0;

long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long value = 0;
    while (status >> name) {
        if (name == key) {
            status >> value;
            return value;
        }
    }
    return 0;
}

// Starts the peak resident size over from the present one.
void resetMemoryPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Shows and paints the window, then Ctrl+End in its grid and paints again;
// answers the row Ctrl+End made current.
int openPaintAndEnd(QWidget& window, QAbstractItemView& grid) {
    window.resize(1200, 600);
    window.show();
    QApplication::processEvents();
    window.grab();
    grid.setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(&grid, &press);
    QApplication::processEvents();
    window.grab();
    const int row = grid.currentIndex().row();
    window.hide();
    return row;
}

void BM_GLWindows(benchmark::State& state) {
    data();
    resetMemoryPeak();
    const long before = statusKb("VmRSS:");
    for (auto _ : state) {
        {
            ledger::TfrmGLBalances totals;
            totalsEndRow = openPaintAndEnd(totals, *totals.TotalsGrid);
        }
        // The history opens on its first 100 lines: Max at its largest lets
        // Ctrl+End go through every line, as the user would choose it.
        ledger::TfrmGLHistory history;
        history.cboMax->setCurrentIndex(history.cboMax->count() - 1);
        history.cboMaxChange(history.cboMax->count() - 1);
        historyEndRow = openPaintAndEnd(history, *history.DBGrid1);
    }
    state.counters["rss_before_mb"] = double(before) / 1024;
    state.counters["rss_peak_mb"] = double(statusKb("VmHWM:")) / 1024;
    state.counters["totals_end_row"] = totalsEndRow;
    state.counters["history_end_row"] = historyEndRow;
}

// Reads every column of the first `rows` rows of `select` as text.
void readRows(sqlite3* db, const std::string& select, int rows) {
    sqlite3_stmt* st = nullptr;
    bench::checkSqlite(
        sqlite3_prepare_v2(db, (select + " LIMIT " + std::to_string(rows)).c_str(), -1, &st, nullptr), db);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
    sqlite3_finalize(st);
}

void BM_RawGLWindows(benchmark::State& state) {
    Books& b = data();
    for (auto _ : state) {
        readRows(b.data.raw, kRawTotalsSelect, totalsEndRow + 1);
        readRows(b.data.raw, bench::kRawHistorySelect, historyEndRow + 1);
    }
}

void BM_AccountSums(benchmark::State& state) {
    Books& b = data();
    int rows = 0;
    for (auto _ : state) {
        engine::Query sums(b.data.company.db());
        sums.setSql(kSums);
        sums.open();
        rows = 0;
        for (sums.first(); !sums.eof(); sums.next(), ++rows)
            benchmark::DoNotOptimize(sums.field(1).asCurrency());
    }
    state.counters["rows"] = rows;
}

void BM_RawAccountSums(benchmark::State& state) {
    Books& b = data();
    sqlite3_stmt* st = nullptr;
    bench::checkSqlite(sqlite3_prepare_v2(b.data.raw, kSums, -1, &st, nullptr), b.data.raw);
    for (auto _ : state) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
            benchmark::DoNotOptimize(sqlite3_column_double(st, 1));
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

}  // namespace

BENCHMARK(BM_GLWindows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawGLWindows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountSums)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawAccountSums)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rc = bench::runComparisons(argc, argv,
                                         {{"gl-windows-1M", "BM_GLWindows", "BM_RawGLWindows", 1.0 / 3},
                                          {"account-sums-1M", "BM_AccountSums", "BM_RawAccountSums", 0.8}});
    books.reset();  // the company goes before the application
    return rc;
}
