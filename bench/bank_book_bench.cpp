// The bank book of an account with 1,000,000 posted lines (100,000 with
// VORLIX_BENCH_QUICK): the open window's refresh (the last 300 lines with their
// running balance, written to the grid) against a raw indexed SUM of the
// account's lines and a raw SELECT of its last 300 lines.
#include "BenchSupport.h"
#include "LedgerCompany.h"

#include "banks/book/BankBookForm.h"

#include <QApplication>
#include <QTableWidget>

#include <memory>

using namespace vorlix;

namespace {

// Every line on account 1, which bank 1 posts to.
struct Book {
    bench::LedgerCompany data{1};
    std::unique_ptr<banks::TfrmBankBook> window;

    Book() {
        engine::Table bank(data.company.db(), "Bank");
        bank.open();
        bank.insert();
        bank.fieldByName("BankID").setValue(1);
        bank.fieldByName("BankName").setValue("Main");
        bank.fieldByName("BankGLAccountID").setValue(1);
        bank.post();
        window = std::make_unique<banks::TfrmBankBook>();
        window->SetBankID(1);
        // Refresh is pressed in an open window: showing it reads the book once.
        window->show();
    }
};

std::unique_ptr<Book> book;

Book& data() {
    if (!book)
        book = std::make_unique<Book>();
    return *book;
}

void BM_BankBookRefresh(benchmark::State& state) {
    Book& b = data();
    for (auto _ : state)
        b.window->mnuRefreshClick();
    state.counters["rows"] = double(b.window->StringGrid1->rowCount());
}

void BM_RawSumAndLast300(benchmark::State& state) {
    sqlite3* raw = data().data.raw;
    sqlite3_stmt *sum = nullptr, *last = nullptr;
    bench::checkSqlite(
        sqlite3_prepare_v2(raw, "SELECT SUM(Amount) FROM GLHist WHERE GLAccountID = 1", -1, &sum, nullptr),
        raw);
    bench::checkSqlite(sqlite3_prepare_v2(raw,
                                          "SELECT * FROM GLHist WHERE GLAccountID = 1 "
                                          "ORDER BY TransDate DESC, GLHistID DESC LIMIT 300",
                                          -1, &last, nullptr),
                       raw);
    for (auto _ : state) {
        while (sqlite3_step(sum) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_double(sum, 0));
        sqlite3_reset(sum);
        while (sqlite3_step(last) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(last); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(last, c));
        sqlite3_reset(last);
    }
    sqlite3_finalize(sum);
    sqlite3_finalize(last);
}

}  // namespace

BENCHMARK(BM_BankBookRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSumAndLast300)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rc = bench::runComparisons(
        argc, argv, {{"bank-book-1M", "BM_BankBookRefresh", "BM_RawSumAndLast300", 0.3}});
    book.reset();  // the window goes before the application
    return rc;
}
