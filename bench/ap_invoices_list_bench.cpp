// The AP invoice list over 1,000,000 invoices (100,000 with VORLIX_BENCH_QUICK),
// a third of them still owing, against raw baselines in the same run: the
// Outstanding view's first page (the list's table opened newest first under
// "Owing <> 0" as the main menu brings it, the cells its grid shows read
// through the grid's model)
// against a raw indexed SELECT ... LIMIT of the same rows; the list's export
// of that view against a raw SELECT of the same rows written to a file.
#include "BenchSupport.h"
#include "RawReads.h"

#include "engine/sqlite/UnicodeFunctions.h"
#include "payables/invoicelist/APInvoicesExport.h"
#include "payables/invoicelist/APInvoicesForm.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "support/company/TestCompany.h"
#include "ui/controls/DBGrid.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

using namespace vorlix;

namespace {

// Times the AP invoice list's first page and its CSV export, each against plain SQL on the same
// database file. One `Invoices` company is built on the first call of `data` and shared by all
// four benchmarks. The form benchmark for the first page also stores the number of rows it
// measured in `pageRows`, which its raw counterpart uses as its LIMIT. main creates the
// QApplication before any form exists and releases the company before the application ends.
constexpr int kVendors = 1000;

int invoiceCount() {
    return bench::quick() ? 100'000 : 1'000'000;
}

// Created on first use and removed when the program exits; both exports write their files here.
QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

struct Invoices {
    test::TestCompany company{engine::Backend::SQLite};
    // Built from the company's database, so it must be declared after `company`; members are
    // destroyed in reverse, and the lookups go first.
    shell::TdmLookUps lookups{company.db()};
    sqlite3* raw = nullptr;

    Invoices() {
        // The global points into this object, so it is valid only while the object lives; the
        // destructor clears it before the member is destroyed.
        shell::dmLookUps = &lookups;
        const QString file = company.directory() + "/company.DAT";
        bench::checkSqlite(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        sqlite3_busy_timeout(raw, 10000);
        bench::checkSqlite(engine::sqlite::registerUnicodeFunctions(raw), raw);
        // A negative size is counted in KiB, so this is a cache of 64 MiB.
        bench::execSqlite(raw, "PRAGMA cache_size=-65536");
        bench::insertRows(
            raw, "INSERT INTO Vendor (VendorID, VendorNo, VendorName, CurrencyID) VALUES (?, ?, ?, 1)",
            kVendors, [](sqlite3_stmt* st, qint64 i) {
                char number[32], name[32];
                std::snprintf(number, sizeof number, "V%05lld", i + 1);
                // 7919 shares no factor with 1,000, so each vendor has a name of its own, in an
                // order unlike that of the ids: the second vendor is "Vendor 00919".
                std::snprintf(name, sizeof name, "Vendor %05lld", (i * 7919) % kVendors);
                sqlite3_bind_int64(st, 1, i + 1);
                sqlite3_bind_text(st, 2, number, -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 3, name, -1, SQLITE_TRANSIENT);
            });
        bench::insertRows(
            raw,
            "INSERT INTO APInv (APInvoiceID, VendorID, InvoiceNo, Description, InvoiceDate, DueDate, "
            "InvoiceAmount, Owing, GLPeriod, GLYear, Posted, CurrencyID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, 1)",
            invoiceCount(), [](sqlite3_stmt* st, qint64 i) {
                char number[32], date[16], due[16];
                std::snprintf(number, sizeof number, "N%07lld", i + 1);
                // The dates run through 1,500 days, from 1 January 2020 to 8 February 2024, and
                // then start again. Many invoices therefore share a date, and the raw query needs
                // InvoiceNo to settle their order.
                const QDate day = QDate(2020, 1, 1).addDays(i % 1500);
                std::snprintf(date, sizeof date, "%s", day.toString(Qt::ISODate).toUtf8().constData());
                std::snprintf(due, sizeof due, "%s",
                              day.addDays(30).toString(Qt::ISODate).toUtf8().constData());
                // Steps of a quarter from 100 to 1349.75, which a double holds exactly.
                const double amount = 100 + double(i % 5000) / 4;
                sqlite3_bind_int64(st, 1, i + 1);
                sqlite3_bind_int64(st, 2, 1 + (i * 31) % kVendors);
                sqlite3_bind_text(st, 3, number, -1, SQLITE_TRANSIENT);
                // The literal outlives the statement, so SQLite needn't copy it. The other texts
                // are in local buffers that end with this call and must be copied.
                sqlite3_bind_text(st, 4, "Electricity and water", -1, SQLITE_STATIC);
                sqlite3_bind_text(st, 5, date, -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 6, due, -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(st, 7, amount);
                // An invoice owes either its whole amount or nothing. Every third one, starting
                // with the first, passes the "Owing <> 0" filter.
                sqlite3_bind_double(st, 8, i % 3 == 0 ? amount : 0);
                sqlite3_bind_int(st, 9, 1 + int(i % 12));
                sqlite3_bind_int(st, 10, day.year());
                sqlite3_bind_int(st, 11, i % 2);
            });
        bench::execSqlite(raw, "ANALYZE");
    }
    ~Invoices() {
        shell::dmLookUps = nullptr;
        sqlite3_close(raw);
    }
};

std::unique_ptr<Invoices> invoices;

// The first caller pays for building the company, so the benchmarks call this before their timing
// loops.
Invoices& data() {
    if (!invoices)
        invoices = std::make_unique<Invoices>();
    return *invoices;
}

// The same rows as the Outstanding view, newest first.
const char* const kRawSelect =
    "SELECT i.*, v.VendorNo, v.VendorName, v.Phone, v.EMail FROM APInv i "
    "LEFT JOIN Vendor v ON v.VendorID = i.VendorID WHERE i.Owing <> 0 "
    "ORDER BY i.InvoiceDate DESC, i.InvoiceNo DESC";

// Stands at 13 until the form's first-page benchmark has measured the real number.
int pageRows = 13;

void BM_APInvoicesOutstandingFirstPage(benchmark::State& state) {
    // Called for its effect: the lookups must be in place before the form is constructed.
    data();
    payables::TfrmAPInvoices list;
    list.resetFromMenu(false);
    list.show();
    // Lets the shown window be laid out, so that the viewport has its real height when it is
    // measured.
    QApplication::processEvents();
    // The extra row is the one partly visible at the bottom: a viewport of 400 pixels with rows of
    // 30 gives 13 + 1 = 14.
    pageRows = list.DBGrid1->viewport()->height() / list.DBGrid1->verticalHeader()->defaultSectionSize() + 1;
    const QAbstractItemModel& model = *list.DBGrid1->model();
    for (auto _ : state) {
        list.resetFromMenu(true);  // the menu's way in: the table read again, the view applied
        // The bound also covers a list shorter than a page. Reading each cell through the model
        // makes the timing include fetching and formatting the shown values.
        for (int r = 0; r < std::min(pageRows, model.rowCount()); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                benchmark::DoNotOptimize(model.data(model.index(r, c), Qt::DisplayRole));
    }
    state.counters["rows"] = pageRows;
}

void BM_RawOutstandingFirstPage(benchmark::State& state) {
    Invoices& d = data();
    const std::string select = std::string(kRawSelect) + " LIMIT " + std::to_string(pageRows);
    for (auto _ : state) {
        bench::rawReadAll(d.raw, select);
    }
}

void BM_APInvoicesExport(benchmark::State& state) {
    data();
    payables::TfrmAPInvoices list;
    // The view is set up once outside the loop, so only the writing of the file is timed. The form
    // is never shown, because the export works from its table.
    list.resetFromMenu(false);
    const QString path = scratch().filePath("export.csv");
    for (auto _ : state)
        report::writeCsv(list.tblAPInv, payables::apInvoicesCsvExport(), path);
}

void BM_RawAPInvoicesExport(benchmark::State& state) {
    Invoices& d = data();
    const QString path = scratch().filePath("raw.csv");
    for (auto _ : state) {
        bench::rawQuotedCsv(d.raw, kRawSelect, path);
    }
}

}  // namespace

BENCHMARK(BM_APInvoicesOutstandingFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOutstandingFirstPage)->Unit(benchmark::kMillisecond);
// The fixed count adds "/iterations:3" to the name, as main spells it; the first-page pair has no
// fixed count and so no suffix.
BENCHMARK(BM_APInvoicesExport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawAPInvoicesExport)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // Qt reads this variable while the application object is constructed, so it has to be set
    // before then. A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rc = bench::runInterleavedComparisons(
        argc, argv,
        {{"ap-invoices-outstanding-first-page", "BM_APInvoicesOutstandingFirstPage",
          "BM_RawOutstandingFirstPage", 0.3},
         {"ap-invoices-export", "BM_APInvoicesExport/iterations:3", "BM_RawAPInvoicesExport/iterations:3",
          0.3}});
    invoices.reset();  // the company goes before the application
    return rc;
}
