// A grid over the large table: what the first paint costs (the model's row
// count and the cells of the rows a window shows) against a plain
// SELECT ... LIMIT of the same rows.
#include "BenchSupport.h"
#include "BigCompany.h"

#include "engine/Table.h"
#include "ui/controls/DataSource.h"
#include "ui/controls/DatasetTableModel.h"

#include <QCoreApplication>

using namespace vorlix;
using namespace vorlix::bench;

namespace {

constexpr int kVisibleRows = 50;

void BM_GridFirstPaint(benchmark::State& state) {
    BigCompany& c = big();
    int cells = 0;
    for (auto _ : state) {
        engine::Table t(c.db, "Big");
        t.setIndexName("GroupNameDESC");
        ui::DataSource source;
        source.setDataset(&t);
        ui::DatasetTableModel model;
        model.setDataSource(&source);
        model.setRowsShown(kVisibleRows);  // what a shown grid's view tells its model
        t.open();
        const int rows = std::min(model.rowCount(), kVisibleRows);
        for (int r = 0; r < rows; ++r)
            for (int col = 0; col < model.columnCount(); ++col)
                benchmark::DoNotOptimize(model.data(model.index(r, col), Qt::DisplayRole));
        cells = rows * model.columnCount();
        model.setDataSource(nullptr);
        source.setDataset(nullptr);
    }
    state.counters["cells"] = cells;
}

void BM_RawFirstRows(benchmark::State& state) {
    BigCompany& c = big();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c.raw, "SELECT * FROM Big ORDER BY GroupNo DESC, Name DESC LIMIT 50", -1, &st, nullptr);
    for (auto _ : state) {
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int col = 0; col < 6; ++col)
                benchmark::DoNotOptimize(sqlite3_column_text(st, col));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

}  // namespace

BENCHMARK(BM_GridFirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawFirstRows)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runInterleavedComparisons(
        argc, argv, {{"grid-first-paint-1M", "BM_GridFirstPaint", "BM_RawFirstRows", 1.0 / 3}});
}
