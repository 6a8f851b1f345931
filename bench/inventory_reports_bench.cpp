// The inventory reports over a big stock: "Perpetual Summary by Item" (20,000
// items, 1,000,000 history rows, a period whose roll-back reads about half of
// each item's history) against a raw loop doing the same indexed range reads,
// and "Value by Item" (200,000 quantity rows) against its raw GROUP BY query
// read to its end. Both reports are generated whole into a ReportDocument.
#include "BenchSupport.h"
#include "InventoryStock.h"

#include "inventory/reports/InvReportFactory.h"
#include "inventory/reports/InvReportQueries.h"
#include "report/engine/ReportGenerator.h"

#include <QApplication>
#include <memory>

using namespace vorlix;

namespace {

constexpr int kSummaryReport = 13, kValueReport = 0;
constexpr int kYear = 2022, kPeriod = 7;  // history runs from 2020 to 2024

int summaryItems() { return bench::quick() ? 2'000 : 20'000; }
int historyRows() { return bench::quick() ? 100'000 : 1'000'000; }
int valueItems() { return bench::quick() ? 10'000 : 100'000; }  // in two warehouses each

using Stock = bench::InventoryStock;

std::unique_ptr<Stock> summaryStock, valueStock;

void fillStocks() {
    summaryStock = std::make_unique<Stock>(summaryItems(), 1, historyRows());
    valueStock = std::make_unique<Stock>(valueItems(), 2, 0);
}

int generate(Stock& stock, int number) {
    auto report = inventory::createInvReport(number, stock.company.db(), true);
    inventory::applyInvReportChoice(*report, {}, kYear, kPeriod);
    report->openQuery();
    report::ReportGenerator generator(*report);
    generator.run();
    return generator.document().pageCount();
}

std::string queryText(int number) {
    return inventory::invReportQuery(number).join('\n').toStdString();
}

void BM_PerpetualSummaryReport(benchmark::State& state) {
    int pages = 0;
    for (auto _ : state)
        pages = generate(*summaryStock, kSummaryReport);
    state.counters["pages"] = pages;
}

// A record's columns, each read as its stored type.
void readColumns(sqlite3_stmt* st) {
    for (int c = 0; c < sqlite3_column_count(st); ++c) {
        switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(st, c)); break;
            case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(st, c)); break;
            case SQLITE_TEXT: benchmark::DoNotOptimize(sqlite3_column_text(st, c)); break;
            default: break;
        }
    }
}

// The report's rows, and per row the records of its history from the period
// on through the (ItemID, GLYear, GLPeriod, TransDate) index, as a cursor
// over the table reads them. It does less than the report must: its sum is
// SQLite's own, not the exact sum of the company's connection, and it lays
// out no pages (the report places about 140,000 items on 345 pages).
void BM_RawPerpetualSummary(benchmark::State& state) {
    sqlite3* raw = summaryStock->raw;
    for (auto _ : state) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_stmt* history = nullptr;
        bench::checkSqlite(sqlite3_prepare_v2(raw, queryText(kSummaryReport).c_str(), -1, &rows, nullptr), raw);
        bench::checkSqlite(
            sqlite3_prepare_v2(raw,
                               "SELECT * FROM IHist INDEXED BY IHist_ItemIDPeriodDate WHERE ItemID = ?1 AND "
                               "(GLYear > ?2 OR (GLYear = ?2 AND GLPeriod >= ?3)) "
                               "ORDER BY GLYear, GLPeriod, TransDate",
                               -1, &history, nullptr),
            raw);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            readColumns(rows);
            sqlite3_bind_int(history, 1, sqlite3_column_int(rows, 0));
            sqlite3_bind_int(history, 2, kYear);
            sqlite3_bind_int(history, 3, kPeriod);
            while (sqlite3_step(history) == SQLITE_ROW)
                readColumns(history);
            sqlite3_reset(history);
        }
        sqlite3_finalize(history);
        sqlite3_finalize(rows);
    }
}

void BM_ValueByItemReport(benchmark::State& state) {
    int pages = 0;
    for (auto _ : state)
        pages = generate(*valueStock, kValueReport);
    state.counters["pages"] = pages;
}

// The report's query read to its end. It does less than the report must: its
// sum is SQLite's own, not the exact sum of the company's connection; it works
// out no unit cost or value; and it lays out no pages (the report places about
// 520,000 items on 1,725 pages).
void BM_RawValueByItemQuery(benchmark::State& state) {
    sqlite3* raw = valueStock->raw;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        bench::checkSqlite(sqlite3_prepare_v2(raw, queryText(kValueReport).c_str(), -1, &st, nullptr), raw);
        while (sqlite3_step(st) == SQLITE_ROW)
            readColumns(st);
        sqlite3_finalize(st);
    }
}

BENCHMARK(BM_PerpetualSummaryReport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);
BENCHMARK(BM_RawPerpetualSummary)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);
BENCHMARK(BM_ValueByItemReport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);
BENCHMARK(BM_RawValueByItemQuery)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fillStocks();  // before timing starts
    const int rc = bench::runInterleavedComparisons(
        argc, argv,
        {{"perpetual-summary-20k-items-1m-history", "BM_PerpetualSummaryReport" + bench::kWarmedUp,
          "BM_RawPerpetualSummary" + bench::kWarmedUp, 0.3},
         {"value-by-item-200k-balances", "BM_ValueByItemReport" + bench::kWarmedUp,
          "BM_RawValueByItemQuery" + bench::kWarmedUp, 0.3}});
    summaryStock.reset();  // the companies go before the application
    valueStock.reset();
    return rc;
}
