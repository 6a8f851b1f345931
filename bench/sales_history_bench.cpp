// The sales history over 1,000,000 posted invoice lines (100,000 with
// VORLIX_BENCH_QUICK): the window's first page with the limit "1,500,000"
// against a raw SELECT of the same statement reading its first 100 rows, and
// the export of every row against a raw SELECT of the same statement written
// to a file.
#include "BenchSupport.h"
#include "RawSqlite.h"

#include "engine/sqlite/UnicodeFunctions.h"
#include "report/output/CsvExport.h"
#include "sales/history/SalesHistoryExport.h"
#include "sales/history/SalesHistoryForm.h"
#include "sales/history/SalesHistoryQuery.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "support/company/TestCompany.h"
#include "ui/controls/DBGrid.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

using namespace vorlix;

namespace {

constexpr int kLinesPerInvoice = 10;
constexpr int kVisibleRows = 30;
constexpr int kRawRows = 100;

int invoiceLines() {
    return bench::quick() ? 100'000 : 1'000'000;
}

// 10,000 items of five types, 5,000 customers with 20 salesmen, invoices of
// ten lines spread over the years 2019 to 2023, every one posted.
struct SalesCompany {
    test::TestCompany company;
    sqlite3* raw = nullptr;

    SalesCompany() {
        const QString file = company.directory() + "/company.DAT";
        bench::checkSqlite(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        sqlite3_busy_timeout(raw, 10000);
        bench::checkSqlite(engine::sqlite::registerUnicodeFunctions(raw), raw);
        const int lines = invoiceLines(), invoices = lines / kLinesPerInvoice;
        bench::execSqlite(
            raw,
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5) "
            "INSERT INTO ItemType (ItemTypeID, TypeName, NonSales) SELECT i, 'Type ' || i, 0 FROM n");
        bench::execSqlite(raw,
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
                          "INSERT INTO Salesman (SalesmanID, FirstName, LastName) "
                          "SELECT i, 'Sam', 'Seller ' || i FROM n");
        bench::execSqlite(raw,
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                          "INSERT INTO Item (ItemID, ItemNo, ItemDescription, SalesGLAccountID, ItemTypeID) "
                          "SELECT i, printf('I%07d', i), 'Item ' || i, 1, 1 + i % 5 FROM n");
        bench::execSqlite(raw,
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                          "INSERT INTO Customer (CustomerID, CustomerNo, CustomerName, Country, SalesmanID) "
                          "SELECT i, printf('C%05d', i), 'Customer ' || i, 'Canada', 1 + i % 20 FROM n");
        bench::insertRows(
            raw,
            "INSERT INTO ARInv (ARInvoiceID, CustomerID, InvoiceNo, InvoiceDate, GLYear, GLPeriod, "
            "ExchangeRate, Posted) VALUES (?1, 1 + ?1 % 5000, printf('%08d', ?1), ?2, ?3, ?4, "
            "IIF(?1 % 3 = 0, 1.25, 1), 1)",
            invoices, [invoices](sqlite3_stmt* st, qint64 i) {
                const int year = 2019 + int(i * 5 / invoices), period = 1 + int(i % 12);
                char date[32];
                std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, period, 1 + int(i % 28));
                sqlite3_bind_int64(st, 1, i + 1);
                sqlite3_bind_text(st, 2, date, -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(st, 3, year);
                sqlite3_bind_int(st, 4, period);
            });
        bench::insertRows(raw,
                          "INSERT INTO ARInvDet (ARInvoiceID, Seq, ItemID, Quantity, UnitPrice, UnitCost) "
                          "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                          lines, [](sqlite3_stmt* st, qint64 i) {
                              sqlite3_bind_int64(st, 1, 1 + i / kLinesPerInvoice);
                              sqlite3_bind_int(st, 2, int(i % kLinesPerInvoice) + 1);
                              sqlite3_bind_int(st, 3, 1 + int(i % 10000));
                              sqlite3_bind_double(st, 4, 1 + double(i % 9));
                              sqlite3_bind_double(st, 5, 10.005 + double(i % 50));
                              sqlite3_bind_double(st, 6, 4.5);
                          });
        bench::execSqlite(raw, "ANALYZE");
    }
    ~SalesCompany() { sqlite3_close(raw); }
};

struct History {
    SalesCompany sales;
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
        sqlite3_stmt* st = nullptr;
        bench::checkSqlite(sqlite3_prepare_v2(raw, history->statement.c_str(), -1, &st, nullptr), raw);
        for (int row = 0; row < kRawRows && sqlite3_step(st) == SQLITE_ROW; ++row)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        sqlite3_finalize(st);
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
        sqlite3_stmt* st = nullptr;
        bench::checkSqlite(sqlite3_prepare_v2(raw, history->statement.c_str(), -1, &st, nullptr), raw);
        std::FILE* f = std::fopen(file.c_str(), "wb");
        std::string line;
        while (sqlite3_step(st) == SQLITE_ROW) {
            line.clear();
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                if (const auto* text = sqlite3_column_text(st, c))
                    line += reinterpret_cast<const char*>(text);
                line += ',';
            }
            line += "\r\n";
            std::fwrite(line.data(), 1, line.size(), f);
        }
        std::fclose(f);
        sqlite3_finalize(st);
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
