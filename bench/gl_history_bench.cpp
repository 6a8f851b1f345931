// The GL history window over 1,000,000 posted lines (100,000 with
// VORLIX_BENCH_QUICK) with Max at 1,500,000: what the grid's first paint costs
// after the query opens (its row count and the cells of the rows a window
// shows) against a raw indexed SELECT ... LIMIT of the same rows, and the
// export of every row (the first 10,000 with VORLIX_BENCH_QUICK) against a raw
// SELECT of the same join written to a file.
#include "BenchSupport.h"
#include "LedgerCompany.h"
#include "RawReads.h"

#include "ledger/inquiry/history/GLHistoryExport.h"
#include "ledger/inquiry/history/GLHistoryForm.h"
#include "ui/controls/DBGrid.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

using namespace vorlix;

namespace {

constexpr int kVisibleRows = 30;
constexpr int kMaxEntry = 5;  // "1,500,000"
// Quick runs export the first 10,000 rows (Max "10,000"), full runs every row.
int exportMaxEntry() {
    return bench::quick() ? 2 : kMaxEntry;
}
int exportRows() {
    return bench::quick() ? 10'000 : bench::ledgerHistoryRows();
}

// The company, its raw connection and the window, made once for every benchmark.
struct History {
    bench::LedgerCompany data;
    sqlite3* raw = data.raw;
    std::unique_ptr<ledger::TfrmGLHistory> window = std::make_unique<ledger::TfrmGLHistory>();
    QTemporaryDir out;

    ~History() { window.reset(); }
};

std::unique_ptr<History> history;

History& data() {
    if (!history)
        history = std::make_unique<History>();
    return *history;
}

// Reopens the query as the Max list does and reads what the grid paints first.
void BM_WindowFirstPage(benchmark::State& state) {
    History& h = data();
    const QAbstractItemModel& model = *h.window->DBGrid1->model();
    for (auto _ : state) {
        h.window->cboMaxChange(kMaxEntry);
        const int rows = std::min(model.rowCount(), kVisibleRows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                benchmark::DoNotOptimize(model.index(r, c).data());
    }
    state.counters["rows"] = double(h.window->qryGLHist.recordCount());
}

void BM_RawFirstPage(benchmark::State& state) {
    History& h = data();
    sqlite3_stmt* st = nullptr;
    bench::checkSqlite(
        sqlite3_prepare_v2(h.raw, (std::string(bench::kRawHistorySelect) + " LIMIT 30").c_str(), -1, &st,
                           nullptr),
        h.raw);
    for (auto _ : state) {
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

void BM_WindowExport(benchmark::State& state) {
    History& h = data();
    h.window->cboMaxChange(exportMaxEntry());
    const QString file = h.out.filePath("ours.csv");
    for (auto _ : state)
        report::writeCsv(h.window->qryGLHist, ledger::glHistoryCsvExport(), file);
    state.counters["bytes"] = double(QFile(file).size());
}

// The same join read in one pass, each column's text joined by commas.
void BM_RawExport(benchmark::State& state) {
    History& h = data();
    const std::string file = h.out.filePath("raw.csv").toStdString();
    sqlite3_stmt* st = nullptr;
    const std::string select =
        std::string(bench::kRawHistorySelect) + " LIMIT " + std::to_string(exportRows());
    bench::checkSqlite(sqlite3_prepare_v2(h.raw, select.c_str(), -1, &st, nullptr), h.raw);
    for (auto _ : state)
        bench::rawPlainCsv(st, file);
    sqlite3_finalize(st);
}

}  // namespace

BENCHMARK(BM_WindowFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowExport)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawExport)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rc = bench::runInterleavedComparisons(
        argc, argv,
        {{"gl-history-first-page-1M", "BM_WindowFirstPage", "BM_RawFirstPage", 1.0 / 3},
         {"gl-history-export-1M", "BM_WindowExport/iterations:1", "BM_RawExport/iterations:1", 1.0 / 3}});
    history.reset();  // the window goes before the application
    return rc;
}
