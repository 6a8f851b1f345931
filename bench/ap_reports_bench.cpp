// The aged payables and open payables reports over 100,000 invoices with
// 150,000 payment lines (10,000 and 15,000 with VORLIX_BENCH_QUICK): each
// report's query opened and every row read with its calculated fields (what
// the report prints), against a raw SQLite run of the same statement reading
// every row.
#include "BenchSupport.h"
#include "RawReads.h"

#include "engine/Field.h"
#include "engine/sqlite/UnicodeFunctions.h"
#include "payables/reports/APReportSelection.h"
#include "payables/reports/AgedPayablesReports.h"
#include "payables/reports/OpenPayablesReport.h"
#include "support/company/TestCompany.h"

#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>

using namespace vorlix;

namespace {

// The invoices are dated from January to 28 December 2024, so all of them fall on or before this
// date and none is dropped from the aged report. The company is filled through a raw connection
// and then shared by all four benchmarks: two read the reports' queries through the engine, the
// other two run the SQL text those queries translate to.
const QDate kAsOf(2024, 12, 31);

int invoiceCount() {
    return bench::quick() ? 10'000 : 100'000;
}

// 1,000 vendors in two currencies; invoices over 2024; cheques each paying two
// invoices in part, three in four of them posted.
struct PayablesCompany {
    // The engine's connection and the raw one are open on the same database file, so both sides
    // read the very same rows.
    test::TestCompany company;
    sqlite3* raw = nullptr;

    PayablesCompany() {
        const QString file = company.directory() + "/company.DAT";
        bench::checkSqlite(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        // Two connections share the file, so a statement that meets a lock waits up to ten seconds
        // before it fails as busy.
        sqlite3_busy_timeout(raw, 10000);
        // SQLite cannot prepare a statement that calls a function its connection lacks, so these
        // are registered before any other SQL runs here.
        bench::checkSqlite(engine::sqlite::registerUnicodeFunctions(raw), raw);
        // For 100,000 invoices this gives 150,000 lines and 75,000 cheques, two lines to a cheque.
        const int invoices = invoiceCount(), lines = invoices * 3 / 2, cheques = lines / 2;
        bench::execSqlite(raw,
                          "INSERT INTO Currency (CurrencyID, CurrencyName, ExchangeRate, APGLAccountID, APDiscGLAccountID, "
                          "ARGLAccountID, ARDiscGLAccountID) VALUES "
                          "(1, 'Dollar', 0, 1, 1, 1, 1), (2, 'Euro', 1.25, 1, 1, 1, 1)");
        // The recursive query counts from 1 to 1000. Even vendors get currency 1 and odd ones
        // currency 2.
        bench::execSqlite(raw,
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                          "INSERT INTO Vendor (VendorID, VendorNo, VendorName, CurrencyID, Phone) "
                          "SELECT i, printf('V%05d', i), 'Vendor ' || i, 1 + i % 2, '555-0100' FROM n");
        // Row i gets id i + 1, and the SQL derives the other columns from that id: invoice 5
        // belongs to vendor 6, amounts to 105 with 45 owing, and has its discount marked as taken.
        bench::insertRows(raw,
                          "INSERT INTO APInv (APInvoiceID, VendorID, InvoiceNo, InvoiceDate, InvoiceAmount, "
                          "Owing, DiscountTaken, DiscountAmount, DiscountDate, Posted, CurrencyID) VALUES "
                          "(?1, 1 + ?1 % 1000, printf('%08d', ?1), ?2, 100 + ?1 % 50, 40 + ?1 % 7, "
                          "?1 % 5 = 0, 2, ?2, 1, 1)",
                          invoices, [](sqlite3_stmt* st, qint64 i) {
                              char date[32];
                              // Days stop at 28, so every month and day pair is a real date: i =
                              // 30 gives 2024-07-03.
                              std::snprintf(date, sizeof date, "2024-%02d-%02d", 1 + int(i % 12),
                                            1 + int(i % 28));
                              sqlite3_bind_int64(st, 1, i + 1);
                              sqlite3_bind_text(st, 2, date, -1, SQLITE_TRANSIENT);
                          });
        // Cheques whose number divides by 4 stay unposted. The amount of 60 is the sum of the
        // cheque's two lines of 30.
        bench::insertRows(raw,
                          "INSERT INTO APCheq (ChequeID, ChequeNo, VendorID, BankID, ChequeDate, ChequeAmount, "
                          "Posted, Void, PaidBy) VALUES (?1, printf('%06d', ?1), 1, 1, ?2, 60, ?1 % 4 <> 0, 0, 2)",
                          cheques, [](sqlite3_stmt* st, qint64 i) {
                              char date[32];
                              std::snprintf(date, sizeof date, "2024-%02d-28", 1 + int(i % 12));
                              sqlite3_bind_int64(st, 1, i + 1);
                              sqlite3_bind_text(st, 2, date, -1, SQLITE_TRANSIENT);
                          });
        bench::insertRows(raw,
                          "INSERT INTO APInvChq (APInvoiceID, ChequeID, Seq, PaymentAmount) "
                          "VALUES (?1, ?2, ?3, 30)",
                          lines, [invoices](sqlite3_stmt* st, qint64 i) {
                              // 7919 shares no factor with the number of invoices, so the first
                              // 100,000 lines reach each invoice once in scattered order, and the
                              // other 50,000 give half of them a second line. Scattering keeps an
                              // invoice's lines from lying next to each other in the table.
                              sqlite3_bind_int64(st, 1, 1 + (i * 7919) % invoices);
                              sqlite3_bind_int64(st, 2, 1 + i / 2);
                              sqlite3_bind_int64(st, 3, 1 + i % 2);
                          });
        // Statistics are gathered after loading, so that the query planner works with the real
        // table sizes.
        bench::execSqlite(raw, "ANALYZE");
    }
    // The raw connection is closed here, before the company member, and with it the database's
    // owner, is destroyed.
    ~PayablesCompany() { sqlite3_close(raw); }
};

std::unique_ptr<PayablesCompany> company;

// Every row with the fields a report prints read, calculated ones included.
qint64 readAll(engine::Query& query, std::initializer_list<const char*> fields) {
    // The fields are looked up by name once, before the loop, so the timing covers reading values
    // and not searching for names. The query must be open already.
    std::vector<engine::Field*> read;
    for (const char* name : fields)
        read.push_back(&query.fieldByName(name));
    qint64 rows = 0;
    for (query.first(); !query.eof(); query.next(), ++rows)
        for (engine::Field* field : read)
            benchmark::DoNotOptimize(field->value());
    return rows;
}

void rawReadAll(const std::string& statement) {
    sqlite3* raw = company->raw;
    bench::rawReadAll(raw, statement);
}

// The raw statement: the engine's text with the as-of parameter written in.
std::string agedStatement(payables::TrptAgedPayables& rpt) {
    // Call this after select(), which sets up the query. The replacement needs the exact text of
    // the condition: if the report words it differently, the ? stays in the statement, and SQLite
    // treats an unbound parameter as null, which no date comparison matches.
    QString sql = rpt.qryAPInv.translatedSql();
    sql.replace("(I.InvoiceDate <= ?)", "(I.InvoiceDate <= '" + kAsOf.toString("yyyy-MM-dd") + "')");
    return sql.toStdString();
}

void BM_AgedPayables(benchmark::State& state) {
    payables::TrptAgedPayables rpt(company->company.db());
    payables::APReportInputs in;
    in.asOf = kAsOf;
    qint64 rows = 0;
    for (auto _ : state) {
        engine::SequentialRead once(rpt.qryAPInv);  // as the report reads its rows
        rpt.select(in);
        rpt.qryAPInv.open();
        rows = readAll(rpt.qryAPInv, {"VendorNo", "VendorNamePhone", "InvoiceNo", "InvoiceDate", "Age", "InvoiceAmount",
                               "Owing", "AgePeriod1Amt", "AgePeriod2Amt", "AgePeriod3Amt", "AgePeriod4Amt",
                               "OwingDomestic", "AgePeriod1AmtDomestic", "AgePeriod4AmtDomestic"});
    }
    state.counters["rows"] = double(rows);
}

void BM_RawAgedPayables(benchmark::State& state) {
    payables::TrptAgedPayables rpt(company->company.db());
    payables::APReportInputs in;
    in.asOf = kAsOf;
    rpt.select(in);
    // The statement is built before the loop, so the timing holds the SQLite run alone, without
    // the engine's translation.
    const std::string statement = agedStatement(rpt);
    // Setting this variable prints the SQL, so that it can be tried outside the benchmark.
    if (std::getenv("VORLIX_BENCH_SQL"))
        std::printf("%s\n", statement.c_str());
    for (auto _ : state)
        rawReadAll(statement);
}

void BM_OpenPayables(benchmark::State& state) {
    payables::TrptOpenPayables rpt(company->company.db());
    rpt.select({});
    for (auto _ : state) {
        engine::SequentialRead once(rpt.qryAPInv);
        // Closing first makes every pass open the query afresh, not just the first one.
        rpt.qryAPInv.close();
        rpt.qryAPInv.open();
        readAll(rpt.qryAPInv, {"VendorNo", "VendorName", "Posted", "InvoiceNo", "InvoiceDate", "DueDate",
                               "InvoiceAmount", "PaidAmount", "Owing", "DiscountAmount", "DiscountDate",
                               "OwingDomestic"});
    }
}

void BM_RawOpenPayables(benchmark::State& state) {
    payables::TrptOpenPayables rpt(company->company.db());
    rpt.select({});
    // Unlike the aged report, this text is run as translated, with no date written into it.
    const std::string statement = rpt.qryAPInv.translatedSql().toStdString();
    for (auto _ : state)
        rawReadAll(statement);
}

BENCHMARK(BM_AgedPayables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawAgedPayables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPayables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpenPayables)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads the platform name when the application object is built, so this has to come first.
    // A value set by the user is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    company = std::make_unique<PayablesCompany>();
    const int rc = bench::runComparisons(
        argc, argv,
        {{"aged-payables-100k", "BM_AgedPayables", "BM_RawAgedPayables", 0.3},
         {"open-payables-100k", "BM_OpenPayables", "BM_RawOpenPayables", 0.3}});
    // The company is released while the application object still exists, not later among the
    // program's static objects.
    company.reset();
    return rc;
}
