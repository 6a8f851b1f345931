// The items list over 100,000 items (10,000 with VORLIX_BENCH_QUICK): its
// first page (the list's table opened in its order, the cells of the rows its
// grid shows read through the grid's model, formatted) against a raw SELECT ...
// LIMIT of the same rows through the same index. For information, the item
// table alone opened on that index, and the whole window created, shown and painted.
#include "BenchSupport.h"
#include "RawReads.h"
#include "LedgerCompany.h"

#include "engine/Query.h"
#include "engine/Transaction.h"
#include "engine/sqlite/UnicodeFunctions.h"
#include "inventory/items/ItemsForm.h"
#include "ui/controls/DBGrid.h"

#include <QApplication>
#include <QHeaderView>

#include <algorithm>
#include <memory>
#include <string>

using namespace vorlix;

namespace {

int itemCount() { return bench::quick() ? 10'000 : 100'000; }

struct Items {
    test::TestCompany company;
    sqlite3* raw = nullptr;
    Items() {
        engine::Database& db = company.db();
        engine::Transaction tx(db, {"Item"});
        engine::Query insert(db);
        insert.setSql(
            "INSERT INTO Item (ItemID, ItemNo, ItemDescription, UnitPrice, TaxCodes, WgtAvgCost, StandardCost, "
            "Suspended, SalesGLAccountID, ItemTypeID) VALUES (:id, :number, :description, :price, 'G', :cost, "
            ":cost, false, 1, 1)");
        for (int i = 1; i <= itemCount(); ++i) {
            insert.setParam("id", i);
            insert.setParam("number", QStringLiteral("P-%1").arg(i, 6, 10, QChar('0')));
            insert.setParam("description", QStringLiteral("Item %1").arg(i * 7919 % itemCount()));
            insert.setParam("price", 10.0 + i % 100);
            insert.setParam("cost", 5.0 + i % 70);
            insert.execSql();
        }
        tx.commit();
        const QString file = company.directory() + "/company.DAT";
        bench::checkSqlite(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        bench::execSqlite(raw, "PRAGMA cache_size=-65536");
        bench::checkSqlite(engine::sqlite::registerUnicodeFunctions(raw), raw);
    }
    ~Items() { sqlite3_close(raw); }
};

std::unique_ptr<Items> items;

Items& data() {
    if (!items)
        items = std::make_unique<Items>();
    return *items;
}

int pageRows = 12;

void BM_ItemsListFirstPage(benchmark::State& state) {
    data();
    inventory::TfrmItems list;
    list.show();
    QApplication::processEvents();
    pageRows = list.DBGrid1->viewport()->height() / list.DBGrid1->verticalHeader()->defaultSectionSize() + 1;
    const QAbstractItemModel& model = *list.DBGrid1->model();
    for (auto _ : state) {
        list.tblItem.close();
        list.tblItem.open();
        for (int r = 0; r < std::min(pageRows, model.rowCount()); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                benchmark::DoNotOptimize(model.data(model.index(r, c), Qt::DisplayRole));
    }
    state.counters["rows"] = pageRows;
}

// For information: the engine's item table alone, opened on the list's index.
void BM_ItemTableOpen(benchmark::State& state) {
    Items& d = data();
    for (auto _ : state) {
        engine::Table t(d.company.db(), "Item");
        t.setIndexName("ItemNo");
        t.open();
    }
}
void BM_ItemsListWindow(benchmark::State& state) {
    data();
    for (auto _ : state) {
        inventory::TfrmItems list;
        list.show();
        QApplication::processEvents();
        list.grab();
    }
}

void BM_RawItemsFirstPage(benchmark::State& state) {
    Items& d = data();
    // The list's table holds every field of the item.
    const std::string select =
        "SELECT * FROM Item ORDER BY ItemNo COLLATE VORLIX_NOCASE LIMIT " + std::to_string(pageRows);
    for (auto _ : state) {
        bench::rawReadAll(d.raw, select);
    }
}

}  // namespace

BENCHMARK(BM_ItemsListFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawItemsFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemTableOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemsListWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rc = bench::runInterleavedComparisons(
        argc, argv, {{"items-list-first-page", "BM_ItemsListFirstPage", "BM_RawItemsFirstPage", 0.33}});
    items.reset();  // the company goes before the application
    return rc;
}
