// "Sales by Customer" over 500,000 posted invoice lines (50,000 with
// VORLIX_BENCH_QUICK): the report's query opened and every page generated,
// against a raw SELECT of the same statement reading every column of every row
// in the same order.
#include "RawReads.h"
#include "SalesCompany.h"

#include "engine/Query.h"
#include "report/engine/ReportGenerator.h"
#include "sales/reports/SalesGroupedReport.h"
#include "sales/reports/SalesReportLaunch.h"
#include "sales/reports/SalesReportQuery.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"

#include <QApplication>
#include <memory>
#include <string>

using namespace vorlix;

namespace {

constexpr int kSalesByCustomer = 6;

int invoiceLines() {
    return bench::quick() ? 50'000 : 500'000;
}

struct Reports {
    bench::SalesCompany sales{invoiceLines()};
    shell::TdmLookUps lookUps{sales.company.db()};
    sales::SalesReportChoice choice;
    std::string statement;  // the report's statement as SQLite runs it

    Reports() {
        // No period: every posted line of every year, year-to-date columns only.
        shell::dmLookUps = &lookUps;
        sales::TrptSalesGrouped report(sales.company.db(), kSalesByCustomer, false);
        report.apply(sales::SalesReportQuery::build(kSalesByCustomer, choice));
        statement = report.qryARInvDet.translatedSql().toStdString();
    }
    ~Reports() { shell::dmLookUps = nullptr; }
};

std::unique_ptr<Reports> reports;

void BM_SalesByCustomer(benchmark::State& state) {
    int pages = 0;
    for (auto _ : state) {
        auto report = sales::prepareSalesReport(kSalesByCustomer, reports->choice, reports->sales.company.db(), false);
        report::ReportGenerator generator(*report);
        generator.run();
        pages = generator.document().pageCount();
    }
    state.counters["pages"] = pages;
}

void BM_RawSalesByCustomer(benchmark::State& state) {
    sqlite3* raw = reports->sales.raw;
    const std::string& statement = reports->statement;
    qint64 rows = 0;
    for (auto _ : state)
        rows = bench::rawReadAll(raw, statement);
    state.counters["rows"] = double(rows);
}

BENCHMARK(BM_SalesByCustomer)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawSalesByCustomer)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    reports = std::make_unique<Reports>();
    const int rc = bench::runComparisons(
        argc, argv,
        {{"sales-by-customer-500k", "BM_SalesByCustomer/iterations:1", "BM_RawSalesByCustomer/iterations:1",
          0.33}});
    reports.reset();
    return rc;
}
