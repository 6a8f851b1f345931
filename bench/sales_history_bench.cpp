// The sales history over 1,000,000 posted invoice lines (100,000 with
// VORLIX_BENCH_QUICK): the window's first page with the limit "1,500,000"
// against a raw SELECT of the same statement reading its first 100 rows, and
// the export of every row against a raw SELECT of the same statement written
// to a file.
#include "SalesCompany.h"
#include "RawReads.h"

#include "report/output/CsvExport.h"
#include "sales/history/SalesHistoryExport.h"
#include "sales/history/SalesHistoryForm.h"
#include "sales/history/SalesHistoryQuery.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "ui/controls/DBGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

using namespace vorlix;

namespace {

constexpr int kVisibleRows = 30;
constexpr int kRawRows = 100;

int invoiceLines() {
    return bench::quick() ? 100'000 : 1'000'000;
}

struct History {
    bench::SalesCompany sales{invoiceLines()};
    shell::TdmLookUps lookUps{sales.company.db()};
    std::unique_ptr<sales::TfrmSalesHistory> window;
    std::string statement;  // the window's statement as SQLite runs it
    QTemporaryDir out;

    History() {
        shell::dmLookUps = &lookUps;
        window = std::make_unique<sales::TfrmSalesHistory>();
        window->cboTop->setCurrentIndex(5);
        window->cboTopChange(5);  // "1,500,000"
        statement = window->qryARInvDet.translatedSql().toStdString();
    }
    ~History() {
        window.reset();
        shell::dmLookUps = nullptr;
    }
};

std::unique_ptr<History> history;

// The query re-run, as Refresh does, and the rows a window shows painted.
void BM_HistoryFirstPage(benchmark::State& state) {
    sales::TfrmSalesHistory& w = *history->window;
    for (auto _ : state) {
        w.qryARInvDet.close();
        w.qryARInvDet.open();
        const QAbstractItemModel& model = *w.DBGrid1->model();
        const int rows = std::min(model.rowCount(), kVisibleRows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                benchmark::DoNotOptimize(model.index(r, c).data());
    }
}

void BM_RawHistoryFirstPage(benchmark::State& state) {
    sqlite3* raw = history->sales.raw;
    for (auto _ : state) {
        bench::rawReadAll(raw, history->statement, kRawRows);
    }
}

void BM_HistoryExport(benchmark::State& state) {
    const QString file = history->out.filePath("ours.csv");
    for (auto _ : state)
        report::writeCsv(history->window->qryARInvDet, sales::salesHistoryCsvExport(), file);
    state.counters["bytes"] = double(QFile(file).size());
}

void BM_RawHistoryExport(benchmark::State& state) {
    sqlite3* raw = history->sales.raw;
    const std::string file = history->out.filePath("raw.csv").toStdString();
    for (auto _ : state) {
        bench::rawPlainCsv(raw, history->statement, file);
    }
}

BENCHMARK(BM_HistoryFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawHistoryFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryExport)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawHistoryExport)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    history = std::make_unique<History>();
    const int rc = bench::runComparisons(
        argc, argv,
        {{"sales-history-first-page-1M", "BM_HistoryFirstPage", "BM_RawHistoryFirstPage", 1.0 / 3},
         {"sales-history-export-1M", "BM_HistoryExport/iterations:1", "BM_RawHistoryExport/iterations:1",
          1.0 / 3}});
    history.reset();  // the window goes before the application
    return rc;
}
