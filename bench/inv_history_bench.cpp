// The inventory inquiries over a big stock: the history window's first page
// over 1,000,000 history rows (100,000 with VORLIX_BENCH_QUICK) against a raw
// indexed SELECT ... LIMIT of the same rows, the export of every history row
// against a raw SELECT of the same rows and names written to a file, and the
// totals window's first page over 200,000 quantity rows against its raw query.
#include "InventoryStock.h"
#include "RawReads.h"

#include "engine/Table.h"
#include "inventory/history/InvHistoryExport.h"
#include "inventory/history/InvHistoryForm.h"
#include "inventory/history/InvTotalsForm.h"
#include "report/output/CsvExport.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "ui/controls/DBGrid.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

using namespace vorlix;

namespace {

constexpr int kVisibleRows = 30;
int historyRows() {
    return bench::quick() ? 100'000 : 1'000'000;
}
int totalsItems() {
    return bench::quick() ? 10'000 : 100'000;
}  // in two warehouses each

// The raw history read: the window's order through its index, with the names it looks up.
constexpr const char* kRawHistorySelect =
    "SELECT H.GLYear, H.GLPeriod, H.TransDate, I.ItemNo, I.ItemDescription, H.TransType, H.Quantity, "
    "H.UnitCost, W.WarehouseName, H.TransDescription FROM IHist H INDEXED BY IHist_PeriodDateDESC "
    "LEFT OUTER JOIN Item I ON I.ItemID = H.ItemID LEFT OUTER JOIN Warehse W ON W.WarehouseID = "
    "H.WarehouseID "
    "ORDER BY H.GLYear DESC, H.GLPeriod DESC, H.TransDate DESC, H.IHistID DESC";

struct Inquiry {
    bench::InventoryStock stock;
    shell::TdmLookUps lookUps{stock.company.db()};
    std::unique_ptr<inventory::TfrmInvHistory> history;
    std::unique_ptr<inventory::TfrmInvTotals> totals;
    QTemporaryDir out;

    Inquiry(int items, int warehouses, int rows) : stock(items, warehouses, rows) {
        bench::execSqlite(stock.raw,
                          "INSERT INTO Warehse (WarehouseID, WarehouseName) VALUES (1, 'Main'), (2, 'Shop')");
        shell::dmLookUps = &lookUps;
    }
    ~Inquiry() {
        history.reset();
        totals.reset();
        shell::dmLookUps = nullptr;
    }
};

std::unique_ptr<Inquiry> inquiry;

// What the grid paints first: its row count and the cells of the rows a window shows.
void paintFirstPage(const QAbstractItemModel& model) {
    const int rows = std::min(model.rowCount(), kVisibleRows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            benchmark::DoNotOptimize(model.index(r, c).data());
}

void rawRead(const std::string& select) {
    sqlite3* raw = inquiry->stock.raw;
    bench::rawReadAll(raw, select);
}

// The table re-read, as Refresh does, and its first page painted.
void BM_HistoryFirstPage(benchmark::State& state) {
    Inquiry& q = *inquiry;
    if (!q.history)
        q.history = std::make_unique<inventory::TfrmInvHistory>();
    for (auto _ : state) {
        q.history->qryIHist.close();
        q.history->qryIHist.open();
        paintFirstPage(*q.history->DBGrid1->model());
    }
}

void BM_RawHistoryFirstPage(benchmark::State& state) {
    for (auto _ : state)
        rawRead(std::string(kRawHistorySelect) + " LIMIT 30");
}

void BM_HistoryExport(benchmark::State& state) {
    Inquiry& q = *inquiry;
    if (!q.history)
        q.history = std::make_unique<inventory::TfrmInvHistory>();
    const QString file = q.out.filePath("ours.csv");
    for (auto _ : state)
        report::writeCsv(q.history->qryIHist, inventory::invHistoryCsvExport(), file);
    state.counters["bytes"] = double(QFile(file).size());
}

void BM_RawHistoryExport(benchmark::State& state) {
    sqlite3* raw = inquiry->stock.raw;
    const std::string file = inquiry->out.filePath("raw.csv").toStdString();
    for (auto _ : state) {
        bench::rawPlainCsv(raw, kRawHistorySelect, file);
    }
}

// The query re-run, as Refresh does, and its first page painted.
void BM_TotalsFirstPage(benchmark::State& state) {
    Inquiry& q = *inquiry;
    if (!q.totals)
        q.totals = std::make_unique<inventory::TfrmInvTotals>();
    for (auto _ : state) {
        q.totals->qryIBalance.close();
        q.totals->qryIBalance.open();
        paintFirstPage(*q.totals->DBGrid1->model());
    }
}

void BM_RawTotalsFirstPage(benchmark::State& state) {
    const std::string select =
        "SELECT B.ItemID, B.WarehouseID, B.QtyOnHand, I.ItemNo, I.ItemDescription, W.WarehouseName "
        "FROM IBalance B LEFT OUTER JOIN Item I ON B.ItemID = I.ItemID "
        "LEFT OUTER JOIN Warehse W ON B.WarehouseID = W.WarehouseID "
        "ORDER BY I.ItemNo, W.WarehouseName COLLATE VORLIX_NOCASE LIMIT 30";
    for (auto _ : state)
        rawRead(select);
}

BENCHMARK(BM_HistoryFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawHistoryFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryExport)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawHistoryExport)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TotalsFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawTotalsFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // One company for all three: 1,000,000 history rows over 100,000 items in two warehouses.
    inquiry = std::make_unique<Inquiry>(totalsItems(), 2, historyRows());
    const int rc = bench::runInterleavedComparisons(
        argc, argv,
        {{"inv-history-first-page-1M", "BM_HistoryFirstPage", "BM_RawHistoryFirstPage", 1.0 / 3},
         {"inv-history-export-1M", "BM_HistoryExport/iterations:1", "BM_RawHistoryExport/iterations:1",
          1.0 / 3},
         {"inv-totals-first-page-200k", "BM_TotalsFirstPage", "BM_RawTotalsFirstPage", 1.0 / 3}});
    inquiry.reset();  // the windows go before the application
    return rc;
}
