// The customer picker over 100,000 customers: opened positioned on an id, then
// a name typed key by key into the name box, each key answered through the
// name index with the screenful the picker shows read, against raw indexed
// SELECT ... LIMIT statements that read the same rows. The picker shows the
// row found at the foot of its screenful under the rows before it (the first
// rows when fewer lie before), so the raw reads find the row with the rows
// after it and read the rows before it. After each key the events Qt posted
// meanwhile (the views' queued calls) are delivered, as the event loop does
// between keystrokes: left waiting, they pile up and every later post scans them.
#include "BenchSupport.h"
#include "RawSqlite.h"

#include "engine/sqlite/UnicodeFunctions.h"
#include "receivables/customers/CustomerSearchForm.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "support/company/TestCompany.h"
#include "ui/controls/DBGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <sqlite3.h>

#include <memory>
#include <string>

using namespace vorlix;

namespace {

constexpr int kCustomers = 100'000;
constexpr int kPageRows = 10;
constexpr qint64 kOpenOn = 10000 + kCustomers / 2;
const char* const kTyped = "CUST 7";  // the name box's text after each key: "C", "CU", ...

// Names "Cust 00001".. in mixed order of ids, numbers "C00001"..
std::string nameOf(int i) {
    char text[32];
    std::snprintf(text, sizeof text, "Cust %05d", (i * 7919) % kCustomers);
    return text;
}

struct Customers {
    test::TestCompany company{engine::Backend::SQLite};
    shell::TdmLookUps lookups{company.db()};
    sqlite3* raw = nullptr;

    Customers() {
        shell::dmLookUps = &lookups;
        const QString file = company.directory() + "/company.DAT";
        bench::checkSqlite(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        sqlite3_busy_timeout(raw, 10000);
        bench::checkSqlite(engine::sqlite::registerUnicodeFunctions(raw), raw);  // the name index's collation
        bench::execSqlite(raw, "PRAGMA cache_size=-65536");
        bench::execSqlite(raw, "BEGIN");
        bench::execSqlite(raw, "INSERT INTO CusType (CustomerTypeID, TypeName) VALUES (1, 'Retail')");
        sqlite3_stmt* st = nullptr;
        bench::checkSqlite(
            sqlite3_prepare_v2(raw,
                               "INSERT INTO Customer (CustomerID, CustomerNo, CustomerName, CustomerTypeID, "
                               "Suspended, CurrencyID) VALUES (?, ?, ?, 1, 0, 1)",
                               -1, &st, nullptr),
            raw);
        for (int i = 0; i < kCustomers; ++i) {
            char number[16];  // built in place: GCC 12 at -O3 misreads "C" + std::to_string(...)
            std::snprintf(number, sizeof number, "C%d", 100000 + i);
            const std::string name = nameOf(i);
            sqlite3_bind_int(st, 1, 10000 + i);
            sqlite3_bind_text(st, 2, number, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, name.c_str(), -1, SQLITE_TRANSIENT);
            bench::checkSqlite(sqlite3_step(st), raw);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        bench::execSqlite(raw, "COMMIT");
    }
    ~Customers() {
        shell::dmLookUps = nullptr;
        sqlite3_close(raw);
    }
};

std::unique_ptr<Customers> customers;

Customers& data() {
    if (!customers)
        customers = std::make_unique<Customers>();
    return *customers;
}

// The grid's screenful as the picker paints it: the current row at its foot,
// or the first rows when fewer lie before it.
void readFirstPage(receivables::TfrmCustomerSearch& picker) {
    QAbstractItemModel* model = picker.DBGrid1->model();
    const int first = std::max(picker.DBGrid1->currentIndex().row() - (kPageRows - 1), 0);
    for (int r = first; r < std::min(first + kPageRows, model->rowCount()); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            benchmark::DoNotOptimize(model->data(model->index(r, c), Qt::DisplayRole));
}

void BM_PickerOpenAndType(benchmark::State& state) {
    data();
    receivables::TfrmCustomerSearch& picker = receivables::TfrmCustomerSearch::instance();
    picker.show();  // as its callers show it: its grid sized, so the rows read around a row found are its screenful
    for (auto _ : state) {
        picker.setBaseFilter({});
        picker.setOrder("CustomerName1");
        picker.SetCustomerID(kOpenOn);
        readFirstPage(picker);
        QCoreApplication::sendPostedEvents();
        picker.editFindName->clear();
        for (const char* key = kTyped; *key; ++key) {
            if (!picker.findKeyPress(picker.editFindName, QChar(*key)))
                state.SkipWithError("a typed key found nothing");
            readFirstPage(picker);
            QCoreApplication::sendPostedEvents();
        }
    }
}

// The same rows: for the customer opened on, then for each typed prefix, the
// row found with the rows after it and the rows before it.
void BM_RawIndexedPages(benchmark::State& state) {
    sqlite3* raw = data().raw;
    const std::string columns = "SELECT c.CustomerName, c.CustomerNo, t.TypeName, c.CustomerID, c.Suspended "
                                "FROM Customer c LEFT JOIN CusType t ON t.CustomerTypeID = c.CustomerTypeID ";
    const std::string byId =
        "(SELECT CustomerName FROM Customer WHERE CustomerID = ?) COLLATE VORLIX_NOCASE ORDER BY c.CustomerName "
        "COLLATE VORLIX_NOCASE";
    const std::string byName = "? COLLATE VORLIX_NOCASE ORDER BY c.CustomerName COLLATE VORLIX_NOCASE";
    const std::string name = "WHERE c.CustomerName COLLATE VORLIX_NOCASE ";
    const std::string after = " LIMIT " + std::to_string(kPageRows);
    const std::string before = " DESC LIMIT " + std::to_string(kPageRows - 1);
    sqlite3_stmt* statements[4] = {};
    const std::string texts[4] = {columns + name + ">= " + byId + after, columns + name + "< " + byId + before,
                                  columns + name + ">= " + byName + after, columns + name + "< " + byName + before};
    for (int i = 0; i < 4; ++i)
        bench::checkSqlite(sqlite3_prepare_v2(raw, texts[i].c_str(), -1, &statements[i], nullptr), raw);
    const auto readAll = [](sqlite3_stmt* st) {
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int col = 0; col < 5; ++col)
                benchmark::DoNotOptimize(sqlite3_column_text(st, col));
        sqlite3_reset(st);
    };
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            sqlite3_bind_int(statements[i], 1, kOpenOn);
            readAll(statements[i]);
        }
        std::string prefix;
        for (const char* key = kTyped; *key; ++key) {
            prefix += *key;
            for (int i = 2; i < 4; ++i) {
                sqlite3_bind_text(statements[i], 1, prefix.c_str(), -1, SQLITE_TRANSIENT);
                readAll(statements[i]);
            }
        }
    }
    for (sqlite3_stmt* st : statements)
        sqlite3_finalize(st);
}

}  // namespace

BENCHMARK(BM_PickerOpenAndType)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawIndexedPages)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int result = bench::runComparisons(
        argc, argv, {{"customer-picker-100k", "BM_PickerOpenAndType", "BM_RawIndexedPages", 1.0 / 3}});
    delete &receivables::TfrmCustomerSearch::instance();
    customers.reset();
    return result;
}
