// The sales charts over 1,000,000 posted invoice lines (100,000 with
// VORLIX_BENCH_QUICK): "Sales by Month" and "Top Customers" built into their
// chart content against the raw GROUP BY statement of the same rows, read to
// the end through SQLite's C interface.
#include "BenchSupport.h"
#include "RawReads.h"
#include "SalesCompany.h"

#include "charts/sales/SalesPeriodChart.h"
#include "charts/sales/SalesRankingChart.h"
#include "engine/Query.h"

#include <QCoreApplication>
#include <memory>
#include <string>

using namespace vorlix;

namespace {

// Measures building two sales charts against running their own SQL directly. Charts creates the
// invoice data, builds each chart once and keeps the statement it used, translated for SQLite. The
// engine benchmarks then repeat build(), while the raw ones pass the kept text to rawGroupBy. All
// four reach the data through bed, which main must fill before the run.
int invoiceLines() {
    return bench::quick() ? 100'000 : 1'000'000;
}

struct Charts {
    bench::SalesCompany sales{invoiceLines()};
    std::string byMonth, topCustomers;  // the builders' statements as SQLite runs them

    // Taking the text from the built content, not from a copy written here, keeps the raw side on
    // the builders' current SQL.
    Charts() {
        byMonth = translated(build(charts::SalesChart::ByMonth).sql);
        topCustomers = translated(build(charts::SalesChart::TopCustomers).sql);
    }
    charts::ChartContent build(charts::SalesChart chart) {
        charts::SalesChartRequest r;
        r.chart = chart;
        engine::Database& db = sales.company.db();
        return chart == charts::SalesChart::ByMonth ? charts::buildSalesPeriodChart(db, r)
                                                    : charts::buildSalesRankingChart(db, r, {});
    }
    // The query is only asked for its translation and is never opened here.
    std::string translated(const QStringList& sql) {
        engine::Query q(sales.company.db());
        q.sql = sql;
        return q.translatedSql().toStdString();
    }
};

std::unique_ptr<Charts> bed;

void BM_SalesByMonth(benchmark::State& state) {
    // Keeps the compiler from dropping a chart whose content nobody reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(bed->build(charts::SalesChart::ByMonth));
}

void BM_TopCustomers(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(bed->build(charts::SalesChart::TopCustomers));
}

void rawGroupBy(benchmark::State& state, const std::string& statement) {
    sqlite3* raw = bed->sales.raw;
    for (auto _ : state) {
        bench::rawReadAll(raw, statement);
    }
}

void BM_RawSalesByMonth(benchmark::State& state) {
    rawGroupBy(state, bed->byMonth);
}

void BM_RawTopCustomers(benchmark::State& state) {
    rawGroupBy(state, bed->topCustomers);
}

// No iteration count is fixed, so the names in main carry no suffix.
BENCHMARK(BM_SalesByMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSalesByMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopCustomers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawTopCustomers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The benchmark functions dereference bed without a check.
    bed = std::make_unique<Charts>();
    const int rc = bench::runComparisons(
        argc, argv,
        {{"sales-chart-by-month-1M", "BM_SalesByMonth", "BM_RawSalesByMonth", 0.5},
         {"sales-chart-top-customers-1M", "BM_TopCustomers", "BM_RawTopCustomers", 0.5}});
    // Frees the company before app is destroyed at the end of main.
    bed.reset();
    return rc;
}
