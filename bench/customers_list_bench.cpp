// The customers list over 100,000 customers (10,000 with VORLIX_BENCH_QUICK)
// against raw baselines in the same run: the customer import (progress
// reported) against the engine's plain import of the same file into the staging
// table; the list's first page (its table opened in name order with balances,
// the cells its grid shows read through the grid's model) against a raw indexed
// SELECT ... LIMIT; the list's export against a raw SELECT written to a file.
#include "BenchSupport.h"
#include "RawReads.h"
#include "LedgerCompany.h"

#include "engine/Query.h"
#include "engine/Session.h"
#include "engine/Transaction.h"
#include "engine/sqlite/UnicodeFunctions.h"
#include "ledger/common/PersonImport.h"
#include "receivables/customers/CustomerImport.h"
#include "receivables/customers/CustomersListForm.h"
#include "report/output/CsvExport.h"
#include "shell/CompanyTables.h"
#include "shell/lists/ListExports.h"
#include "ui/controls/DBGrid.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>

using namespace vorlix;

namespace {

// The generated file, the written-count check and the seeded tables take their size from here, so
// the numbers agree within a run.
int customerCount() {
    return bench::quick() ? 10'000 : 100'000;
}

// The directory is made on the first call and lasts until the static is destroyed after main
// returns, so the import file and both export files can share it.
QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

// The lambda initialises a static, so the file is written on the first call and later calls only
// return its path. The import benchmarks call this ahead of their timing loops, which keeps the
// writing out of the measurement.
const QString& customersFile() {
    static const QString path = [] {
        const QString p = scratch().filePath("customers.csv");
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        // One line has twelve fields, the fourth empty, and arg(i) fills every %1: i = 5 starts
        // "C5,Customer 5,5 Main St,,Springfield". The field order must stay that of the columns
        // list in BM_StagingImport.
        for (int i = 1; i <= customerCount(); ++i)
            f.write(QStringLiteral(
                        "C%1,Customer %1,%1 Main St,,Springfield,IL,62701,USA,Ann,555-%1,c%1@example.com,"
                        "www.example.com\n")
                        .arg(i)
                        .toUtf8());
        return p;
    }();
    return path;
}

// A fresh company with the tables the import reads and writes.
struct ImportCompany {
    // Members are destroyed in reverse order, so the database goes before its session, and both go
    // before the directory that holds the files is removed.
    QTemporaryDir dir;
    engine::Session session;
    engine::Database db{session};
    ImportCompany() {
        db.setDirectory(dir.path());
        db.open();
        shell::CompanyTables tables(db);
        tables.CreateTableCustomer();
        tables.CreateTableCustCtl();
        tables.CreateTableCompany();
        engine::Query q(db);
        q.setSql("INSERT INTO Company (CompanyName, DefaultCurrencyID) VALUES ('Bench', 1)");
        q.execSql();
    }
};

// An iteration imports into a company of its own, so no import meets rows left by an earlier one.
// Building and destroying that company happen with the timer paused.
void BM_CustomerImport(benchmark::State& state) {
    const QString& path = customersFile();
    qint64 steps = 0;
    ledger::ImportObserver observer;
    // The lambda holds steps by reference and only counts calls. The total is divided by the
    // iterations at the end, giving progress reports per import.
    observer.progress = [&steps](qint64, qint64) { ++steps; };
    for (auto _ : state) {
        state.PauseTiming();
        auto company = std::make_unique<ImportCompany>();
        state.ResumeTiming();
        const qint64 written =
            ledger::PersonImport(company->db, receivables::customerImportKind()).run(path, observer);
        state.PauseTiming();
        // Checked with the timer stopped: an import that drops rows is reported as an error
        // instead of passing for a fast one.
        if (written != customerCount())
            state.SkipWithError("not every customer was imported");
        company.reset();
        state.ResumeTiming();
    }
    state.counters["progress"] = double(steps) / double(state.iterations());
}

void BM_StagingImport(benchmark::State& state) {
    const QString& path = customersFile();
    const QStringList columns{"CustomerNo", "CustomerName", "AddressLine1", "AddressLine2",
                              "City",       "StateProv",    "ZipCode",      "Country",
                              "Contact",    "Phone",        "EMail",        "WebPage"};
    // Paired by position with columns: CustomerNo gets 10, CustomerName 40, WebPage 30. The loop
    // below runs to columns.size(), so a column added without a width would read past the end of
    // this array.
    const int widths[] = {10, 40, 35, 35, 35, 20, 20, 20, 40, 20, 40, 30};
    for (auto _ : state) {
        state.PauseTiming();
        auto company = std::make_unique<ImportCompany>();
        engine::TableDef def;
        def.name = "\\Memory\\CustomerImport";
        for (int c = 0; c < columns.size(); ++c)
            def.str(columns[c], widths[c]);
        company->db.createTable(def);
        state.ResumeTiming();
        {
            // The inner block ends the table's life before the timer pauses and before
            // company.reset() destroys the database it was opened on.
            engine::Table staging(company->db, def.name);
            staging.open();
            staging.importTable(path, ',', columns);
        }
        state.PauseTiming();
        company.reset();
        state.ResumeTiming();
    }
}

// Two connections share one database file: the engine's, which fills it and serves the form, and
// raw, which the baselines read through.
struct Customers {
    test::TestCompany company;
    sqlite3* raw = nullptr;
    Customers() {
        engine::Database& db = company.db();
        // One transaction spans the inserts into both tables, so customers and balances arrive
        // together at the commit.
        engine::Transaction tx(db, {"Customer", "CBalance"});
        engine::Query insert(db);
        insert.setSql(
            "INSERT INTO Customer (CustomerID, CustomerNo, CustomerName, AddressLine1, City, StateProv, "
            "ZipCode, Country, Phone, Contact, EMail) VALUES (:id, :number, :name, '1 Main St', "
            "'Springfield', 'IL', '62701', 'USA', '555-0100', 'Ann', 'a@example.com')");
        engine::Query balance(db);
        balance.setSql("INSERT INTO CBalance (CustomerID, Balance) VALUES (:id, :balance)");
        for (int i = 1; i <= customerCount(); ++i) {
            insert.setParam("id", i);
            // Padded with zeros to six digits: 42 becomes C000042.
            insert.setParam("number", QStringLiteral("C%1").arg(i, 6, 10, QChar('0')));
            // 7919 is a prime that divides neither 10,000 nor 100,000, so the products leave
            // distinct remainders: names never repeat, yet run out of step with the ids. With
            // 100,000 customers, id 1 is "Customer 7919" and id 2 "Customer 15838". The largest
            // product, about 792 million, still fits an int.
            insert.setParam("name", QStringLiteral("Customer %1").arg(i * 7919 % customerCount()));
            insert.execSql();
            balance.setParam("id", i);
            // Balances cycle from 10 to 1009: id 1 gets 11, id 999 gets 1009, id 1000 gets 10.
            balance.setParam("balance", 10.0 + i % 1000);
            balance.execSql();
        }
        tx.commit();
        const QString file = company.directory() + "/company.DAT";
        bench::checkSqlite(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        // A negative cache_size counts KiB, so this gives the raw connection a 64 MiB page cache.
        bench::execSqlite(raw, "PRAGMA cache_size=-65536");
        // SQLite keeps collations per connection. Without this call the baselines' ORDER BY ...
        // COLLATE VORLIX_NOCASE would fail to prepare on raw.
        bench::checkSqlite(engine::sqlite::registerUnicodeFunctions(raw), raw);
    }
    // The body runs before the members are destroyed, so raw lets go of the file while the company
    // still exists.
    ~Customers() { sqlite3_close(raw); }
};

std::unique_ptr<Customers> customers;

// The company is built on first use, so a run filtered to the import benchmarks doesn't pay for
// it. Later callers share the same one.
Customers& data() {
    if (!customers)
        customers = std::make_unique<Customers>();
    return *customers;
}

// BM_CustomersListFirstPage replaces this with the grid's real row count and
// BM_RawCustomersFirstPage uses it as its LIMIT. The 12 holds only until the list benchmark has
// run.
int pageRows = 12;

void BM_CustomersListFirstPage(benchmark::State& state) {
    data();
    receivables::TfrmCustomers list;
    list.show();
    // The pending show and layout events must be handled before the viewport's height is read
    // below.
    QApplication::processEvents();
    // The division drops the part row at the foot, and the 1 puts it back: a viewport of 300 with
    // rows of 24 gives 12 + 1 = 13.
    pageRows = list.DBGrid1->viewport()->height() / list.DBGrid1->verticalHeader()->defaultSectionSize() + 1;
    const QAbstractItemModel& model = *list.DBGrid1->model();
    for (auto _ : state) {
        // Closing first makes the open below a real one in each iteration.
        list.tblParty.close();
        list.tblParty.open();
        for (int r = 0; r < std::min(pageRows, model.rowCount()); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                benchmark::DoNotOptimize(model.data(model.index(r, c), Qt::DisplayRole));
    }
    state.counters["rows"] = pageRows;
}

// The statement text is put together once, ahead of the loop, from the value pageRows has at that
// moment.
void BM_RawCustomersFirstPage(benchmark::State& state) {
    Customers& d = data();
    const std::string select =
        "SELECT c.*, b.Balance FROM Customer c LEFT JOIN CBalance b ON b.CustomerID = "
        "c.CustomerID ORDER BY c.CustomerName COLLATE VORLIX_NOCASE LIMIT " +
        std::to_string(pageRows);
    for (auto _ : state) {
        bench::rawReadAll(d.raw, select);
    }
}

void BM_CustomersExport(benchmark::State& state) {
    data();
    receivables::TfrmCustomers list;
    const shell::PersonListNames names{"Customers",    "Customer no.", "Customer name", "CustomerNo",
                                       "CustomerName", "CustomerID",   "CBalance"};
    const QString path = scratch().filePath("export.csv");
    for (auto _ : state)
        report::writeCsv(list.tblParty, shell::listExport(list.tblParty.database(), names), path);
}

void BM_RawCustomersExport(benchmark::State& state) {
    Customers& d = data();
    const char* select =
        "SELECT c.CustomerNo, c.CustomerName, c.AddressLine1, c.City, c.StateProv, c.ZipCode, c.Country, "
        "c.Phone, "
        "c.Contact, b.Balance FROM Customer c LEFT JOIN CBalance b ON b.CustomerID = c.CustomerID "
        "ORDER BY c.CustomerName COLLATE VORLIX_NOCASE";
    const QString path = scratch().filePath("raw.csv");
    for (auto _ : state) {
        bench::rawQuotedCsv(d.raw, select, path);
    }
}

}  // namespace

BENCHMARK(BM_CustomerImport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);
BENCHMARK(BM_StagingImport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);
BENCHMARK(BM_CustomersListFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawCustomersFirstPage)->Unit(benchmark::kMillisecond);
// A fixed iteration count becomes part of the benchmark's name, which is why main looks for
// "/iterations:3".
BENCHMARK(BM_CustomersExport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawCustomersExport)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The names must match the registered ones to the letter, suffixes for warm-up and iterations
    // included.
    const int rc = bench::runInterleavedComparisons(
        argc, argv,
        {{"customer-import", "BM_CustomerImport" + bench::kWarmedUp, "BM_StagingImport" + bench::kWarmedUp,
          0.33},
         {"customers-list-first-page", "BM_CustomersListFirstPage", "BM_RawCustomersFirstPage", 0.33},
         {"customers-export", "BM_CustomersExport/iterations:3", "BM_RawCustomersExport/iterations:3",
          0.33}});
    customers.reset();  // the company goes before the application
    return rc;
}
