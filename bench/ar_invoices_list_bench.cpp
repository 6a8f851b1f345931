// The AR invoices list over 200,000 invoices (20,000 with VORLIX_BENCH_QUICK)
// against a raw indexed SELECT ... LIMIT of the same rows in the same run: the
// list's first page (its table re-read in the newest-first order with the
// customer names, the cells its grid shows read through the grid's model),
// unfiltered and filtered on "Owing <> 0" (a third of the invoices still owe).
#include "BenchSupport.h"
#include "RawReads.h"

#include "engine/Query.h"
#include "engine/Transaction.h"
#include "receivables/invoicelist/ARInvoicesForm.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "support/company/TestCompany.h"
#include "ui/controls/DBGrid.h"

#include <QApplication>
#include <QDate>
#include <QHeaderView>

#include <algorithm>
#include <memory>
#include <string>

using namespace vorlix;

namespace {

// Times how long the invoices window takes to reopen its table and hand over one page of cells,
// against a raw SELECT of a page from the same company file. The company, the window and the page
// height are built once, on the first call of data(), and shared by the benchmarks after that.
// Since the list benchmarks work on one table, each sets its own filter state before timing. main
// creates the QApplication before any of this and destroys the window, then the company, ahead of
// it.
int invoiceCount() {
    return bench::quick() ? 20'000 : 200'000;
}
constexpr int kCustomers = 2'000;

// lookUps is built from company.db(), so it must stay declared after company; destruction in
// reverse order then removes it first.
struct Invoices {
    test::TestCompany company;
    shell::TdmLookUps lookUps{company.db()};
    sqlite3* raw = nullptr;
    Invoices() {
        engine::Database& db = company.db();
        engine::Transaction tx(db, {"Customer", "ARInv"});
        engine::Query customer(db);
        customer.setSql(
            "INSERT INTO Customer (CustomerID, CustomerNo, CustomerName, Phone, EMail) VALUES (:id, :number, "
            ":name, '555-0100', 'a@example.com')");
        for (int i = 1; i <= kCustomers; ++i) {
            customer.setParam("id", i);
            customer.setParam("number", QStringLiteral("C%1").arg(i));
            customer.setParam("name", QStringLiteral("Customer %1").arg(i));
            customer.execSql();
        }
        engine::Query invoice(db);
        invoice.setSql(
            "INSERT INTO ARInv (ARInvoiceID, CustomerID, InvoiceNo, InvoiceDate, InvoiceAmount, Owing, GLPeriod, "
            "GLYear, Printed, Posted, CurrencyID) VALUES (:id, :customer, :number, :date, 107, :owing, :period, "
            ":year, true, true, 1)");
        const QDate start(2020, 1, 1);
        for (int i = 1; i <= invoiceCount(); ++i) {
            // A hundred invoices share a day, so the newest-first order has to fall back on the
            // invoice number: invoices 200 to 299 are all dated 3 January 2020.
            const QDate date = start.addDays(i / 100);
            invoice.setParam("id", i);
            invoice.setParam("customer", 1 + i % kCustomers);
            // Padding to eight digits makes the text order of the numbers match their numeric
            // order, so 00000042 sorts before 00000100.
            invoice.setParam("number", QStringLiteral("%1").arg(i, 8, 10, QChar('0')));
            invoice.setParam("date", date);
            invoice.setParam("owing", i % 3 == 0 ? 107.0 : 0.0);
            invoice.setParam("period", date.month());
            invoice.setParam("year", date.year());
            invoice.execSql();
        }
        tx.commit();
        shell::dmLookUps = &lookUps;
        // The second connection reads the same file, and opens it after the commit so that the new
        // rows are visible to it.
        const QString file = company.directory() + "/company.DAT";
        bench::checkSqlite(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        // A negative cache_size counts KiB, so this connection may cache 64 MiB of pages.
        bench::execSqlite(raw, "PRAGMA cache_size=-65536");
    }
    // This body runs before the members are destroyed, so the raw connection closes while the
    // company still exists, and the global pointer does not outlive lookUps.
    ~Invoices() {
        sqlite3_close(raw);
        shell::dmLookUps = nullptr;
    }
};

std::unique_ptr<Invoices> invoices;
std::unique_ptr<receivables::TfrmARInvoices> list;
int pageRows = 12;

Invoices& data() {
    if (!invoices) {
        invoices = std::make_unique<Invoices>();
        list = std::make_unique<receivables::TfrmARInvoices>();
        list->show();
        QApplication::processEvents();
        // The window is shown and its events processed first, so that the grid has been laid out
        // when its height is read. The division drops a partly visible row and the + 1 counts it
        // again: 310 pixels at 24 a row give 12 + 1 = 13.
        pageRows = list->DBGrid1->viewport()->height() / list->DBGrid1->verticalHeader()->defaultSectionSize() + 1;
    }
    return *invoices;
}

void firstPage(benchmark::State& state, bool owingOnly) {
    data();
    engine::Table& t = list->tblARInv;
    // The text is the same for both list benchmarks; setFiltered decides whether it applies.
    t.setFilter("Owing <> 0");
    t.setFiltered(owingOnly);
    const QAbstractItemModel& model = *list->DBGrid1->model();
    for (auto _ : state) {
        list->tblCustomer.forgetLookups();  // the names read afresh, as Refresh does
        t.close();
        t.open();
        for (int r = 0; r < std::min(pageRows, model.rowCount()); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                benchmark::DoNotOptimize(model.data(model.index(r, c), Qt::DisplayRole));
    }
    state.counters["rows"] = pageRows;
}

void rawFirstPage(benchmark::State& state, bool owingOnly) {
    // data() has to come before the statement is built, because it measures the pageRows that goes
    // into the LIMIT.
    Invoices& d = data();
    // INDEXED BY makes SQLite reject the statement if that index cannot be used, rather than
    // quietly time another plan.
    const std::string select =
        "SELECT i.*, c.CustomerNo, c.CustomerName, c.Phone, c.EMail FROM ARInv i INDEXED BY "
        "ARInv_InvoiceDateInvoiceNoDESC LEFT JOIN Customer c ON c.CustomerID = i.CustomerID " +
        std::string(owingOnly ? "WHERE i.Owing <> 0 " : "") +
        "ORDER BY i.InvoiceDate DESC, i.InvoiceNo DESC LIMIT " + std::to_string(pageRows);
    for (auto _ : state) {
        bench::rawReadAll(d.raw, select);
    }
}

void BM_InvoicesListFirstPage(benchmark::State& state) {
    firstPage(state, false);
}
void BM_RawInvoicesFirstPage(benchmark::State& state) {
    rawFirstPage(state, false);
}
void BM_OwingInvoicesFirstPage(benchmark::State& state) {
    firstPage(state, true);
}
void BM_RawOwingInvoicesFirstPage(benchmark::State& state) {
    rawFirstPage(state, true);
}

}  // namespace

BENCHMARK(BM_InvoicesListFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawInvoicesFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwingInvoicesFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOwingInvoicesFirstPage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Qt reads the platform when the QApplication is constructed, so it is set before that; a
    // value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rc = bench::runInterleavedComparisons(
        argc, argv,
        {{"ar-invoices-list-first-page", "BM_InvoicesListFirstPage", "BM_RawInvoicesFirstPage", 0.33},
         {"ar-invoices-list-owing-first-page", "BM_OwingInvoicesFirstPage", "BM_RawOwingInvoicesFirstPage",
          0.33}});
    list.reset();  // the window and the company go before the application
    invoices.reset();
    return rc;
}
