// The aged receivables over 100,000 posted invoices with 200,000 payment
// applications (10,000 and 20,000 with VORLIX_BENCH_QUICK): the report's query
// opened and every page generated, against a raw SELECT of the same statement
// (the same rows with the same sums) reading every column of every row.
#include "BenchSupport.h"
#include "RawReads.h"

#include "engine/Query.h"
#include "engine/sqlite/UnicodeFunctions.h"
#include "receivables/reports/AgedReceivablesReport.h"
#include "report/engine/ReportGenerator.h"
#include "support/company/TestCompany.h"

#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>

using namespace vorlix;

namespace {

// All dates are counted back from this day. The constructor fills the company through a raw
// connection and keeps the report's translated SQL. The report benchmark and that SQL both go
// through prepare(), so they select by the same date and the same posted condition.
const QDate kAsOf(2026, 6, 30);
constexpr int kCustomers = 2000;

int invoices() {
    return bench::quick() ? 10'000 : 100'000;
}

// A negative count gives a date after the as-of date: 0 is 2026-06-30, 199 is 2025-12-13 and -3 is
// 2026-07-03. The text takes 10 characters and a closing zero, which fits the callers' 16 bytes.
void dateText(char* out, std::size_t size, qint64 daysBack) {
    const QDate d = kAsOf.addDays(-daysBack);
    std::snprintf(out, size, "%04d-%02d-%02d", d.year(), d.month(), d.day());
}

struct AgingCompany {
    test::TestCompany company;
    sqlite3* raw = nullptr;
    std::string statement;

    AgingCompany() {
        const QString file = company.directory() + "/company.DAT";
        bench::checkSqlite(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        sqlite3_busy_timeout(raw, 10000);
        bench::checkSqlite(engine::sqlite::registerUnicodeFunctions(raw), raw);
        bench::execSqlite(raw,
                          "INSERT INTO Currency (CurrencyID, CurrencyName, ExchangeRate, APGLAccountID, "
                          "APDiscGLAccountID, ARGLAccountID, ARDiscGLAccountID) VALUES "
                          "(1, 'Home', 1, 1, 1, 1, 1), (2, 'Dollars', 0.8, 1, 1, 1, 1)");
        bench::execSqlite(
            raw,
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO Customer (CustomerID, CustomerNo, CustomerName, CurrencyID, CreditLimit, Phone) "
            "SELECT i, printf('C%05d', i), 'Customer ' || i, 1 + i % 2, 5000, '555-' || i FROM n");
        const int count = invoices();
        // The third parameter fills both InvoiceAmount and Owing. Invoice 1 is dated on the as-of
        // date itself, and the dates reach back 199 days before they repeat.
        bench::insertRows(
            raw,
            "INSERT INTO ARInv (ARInvoiceID, CustomerID, InvoiceNo, InvoiceDate, InvoiceAmount, Owing, "
            "Posted) VALUES (?1, 1 + ?1 % 2000, printf('%08d', ?1), ?2, ?3, ?3, 1)",
            count, [](sqlite3_stmt* st, qint64 i) {
                char date[16];
                dateText(date, sizeof date, i % 200);
                sqlite3_bind_int64(st, 1, i + 1);
                sqlite3_bind_text(st, 2, date, -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(st, 3, 100 + double(i % 50));
            });
        // Two applications per invoice, each from a payment of its own; every
        // fifth invoice is paid in full, some payments come after the date.
        bench::insertRows(
            raw,
            "INSERT INTO ARPmt (PaymentID, CustomerID, PaymentDate, ChequeAmount, Posted, PaidBy) "
            "VALUES (?1, 1 + ((?1 - 1) / 2 + 1) % 2000, ?2, 50, ?3, 2)",
            2 * qint64(count), [](sqlite3_stmt* st, qint64 j) {
                char date[16];
                // Every seventh payment is dated three days after the as-of date. Independently of
                // that, every eleventh is left unposted, so the report meets late, unposted and
                // ordinary payments.
                dateText(date, sizeof date, j % 7 == 0 ? -3 : j % 150);
                sqlite3_bind_int64(st, 1, j + 1);
                sqlite3_bind_text(st, 2, date, -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(st, 3, j % 11 == 0 ? 0 : 1);
            });
        bench::insertRows(
            raw,
            "INSERT INTO ARInvPmt (ARInvoiceID, PaymentID, Seq, PaymentAmount, DiscTakenAmount, "
            "WriteOffAmount) VALUES (?1, ?2, 1, ?3, ?4, 0)",
            2 * qint64(count), [](sqlite3_stmt* st, qint64 j) {
                // Rows 2k and 2k + 1 belong to the same invoice. The payment insert above uses the
                // same pairing to find the customer: payment 3 leads to invoice 2 and customer 3,
                // as in the invoice insert.
                const qint64 invoice = j / 2;
                const double amount = 100 + double(invoice % 50);
                const bool full = invoice % 5 == 0;
                sqlite3_bind_int64(st, 1, invoice + 1);
                sqlite3_bind_int64(st, 2, j + 1);
                // In a fully paid invoice each half is split into money and a discount of 1: an
                // invoice of 100 gets 49 + 1 twice. The others receive 30 twice, 60 in all, which
                // is less than the smallest invoice.
                sqlite3_bind_double(st, 3, full ? amount / 2 - 1 : 30);
                sqlite3_bind_double(st, 4, full ? 1 : 0);
            });
        bench::execSqlite(raw, "ANALYZE");
        // This report exists only to translate its SQL; its query is not opened here.
        receivables::TrptAgedTrialBalance report(company.db(), false);
        prepare(report);
        statement = report.qryARInv.translatedSql().toStdString();
    }
    ~AgingCompany() { sqlite3_close(raw); }

    static void prepare(receivables::TrptAgedTrialBalance& report) {
        report.AsOfDate = kAsOf;
        // The condition is appended to a line of the report's SQL, so prepare() should be called
        // once per report object and before the query is opened or translated. A second call would
        // add it again.
        report.qryARInv.sql[receivables::kAgingWhereLine] += " AND (I.Posted = true)";
    }
};

// Built in main and shared by both benchmarks, neither of which writes to it.
std::unique_ptr<AgingCompany> aging;

void BM_AgedReceivables(benchmark::State& state) {
    int pages = 0;
    for (auto _ : state) {
        // A new report is built in every pass, so the timing includes its setup, the query and the
        // making of all pages.
        receivables::TrptAgedTrialBalance report(aging->company.db(), false);
        AgingCompany::prepare(report);
        report.openQuery();
        report::ReportGenerator generator(report);
        generator.run();
        pages = generator.document().pageCount();
    }
    state.counters["pages"] = pages;
}

void BM_RawAgedReceivables(benchmark::State& state) {
    sqlite3* raw = aging->raw;
    qint64 rows = 0;
    char date[16];
    // Zero days back gives the as-of date as text, the same day that prepare() sets on the report.
    dateText(date, sizeof date, 0);
    for (auto _ : state)
        rows = bench::rawReadAll(raw, aging->statement, -1, date);
    state.counters["rows"] = double(rows);
}

// The fixed iteration count becomes part of the benchmark's name, and main has to spell it the
// same way.
BENCHMARK(BM_AgedReceivables)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawAgedReceivables)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // This has to precede the application object, which reads the platform name as it is built. A
    // value that is already set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    aging = std::make_unique<AgingCompany>();
    const int rc = bench::runComparisons(argc, argv,
                                         {{"aged-receivables-100k", "BM_AgedReceivables/iterations:1",
                                           "BM_RawAgedReceivables/iterations:1", 0.33}});
    // Releasing the company here closes its connections before the application object goes away.
    aging.reset();
    return rc;
}
