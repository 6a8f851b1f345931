// AP invoice posting against raw SQLite doing the same writes: one run posting
// 20,000 invoices of five lines (2,000 with VORLIX_BENCH_QUICK), half of them in
// a currency at rate 0.9 (an exchange line more), against plain statements
// making the same APInv, JV, JVDet and VBalance changes in one transaction on
// an identical company.
#include "BenchSupport.h"
#include "FreshCompany.h"
#include "RawSqlite.h"

#include "engine/Currency.h"
#include "engine/Database.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "engine/sqlite/UnicodeFunctions.h"
#include "payables/invoiceposting/APInvoicePosting.h"
#include "shell/CompanyTables.h"

#include <sqlite3.h>
#include <QDate>

#include <cmath>
#include <map>
#include <memory>
#include <string>

using namespace vorlix;
using engine::Currency;

namespace {

// Times the posting of AP invoices and, for comparison, the same changes made with prepared SQLite
// statements. Vendor, currency, period and amounts are all computed from the invoice number by
// small functions, which both the seeding in `Company` and the raw writer `rawPost` call, so the
// two sides handle equal figures. `rawPost` writes vouchers invoice by invoice but gathers vendor
// balances and voucher numbers in memory, storing the balances and the counters just before it
// commits. main pairs the two benchmarks by name.
constexpr int kLinesPerInvoice = 5;
constexpr int kVendors = 40;
// Both lie outside 101 to 105, the accounts of the invoice lines, so the payable and exchange rows
// never share an account with a line.
constexpr int kAPAccount = 3, kGainLossAccount = 4;
constexpr double kRate = 0.9;

int invoices() {
    return bench::quick() ? 2'000 : 20'000;
}
int vendorOf(int i) {
    return 1 + i % kVendors;
}
// Even invoices are in currency 2 at `kRate`, odd ones in currency 1 at rate 1.
bool converted(int i) {
    return i % 2 == 0;
}
int periodOf(int i) {
    return 1 + i % 12;
}
double lineAmount(int i, int seq) {
    return 10.05 + (i * 7 + seq * 13) % 500 + seq * 0.33;
}
double invoiceAmount(int i) {
    double total = 0;
    for (int seq = 1; seq <= kLinesPerInvoice; ++seq)
        total += lineAmount(i, seq);
    // Rounding to cents removes the error that adding doubles leaves. Invoice 1 comes to 285.20.
    return std::round(total * 100) / 100;
}
QVariant money(double x) {
    return QVariant::fromValue(Currency::fromDouble(x));
}

// A company with its tables, two currencies, the vendors and the unposted invoices.
struct Company : bench::EmptyCompany {
    Company() {
        shell::CompanyTables(db).CreateCompanyTables();
        engine::Table currency(db, "Currency"), inv(db, "APInv"), det(db, "APInvDet");
        for (engine::Table* t : {&currency, &inv, &det})
            t->open();
        engine::Transaction tx(db, {"Currency", "APInv", "APInvDet"});
        for (int c = 1; c <= 2; ++c) {
            currency.insert();
            currency.fieldByName("CurrencyID").setValue(c);
            currency.fieldByName("CurrencyName").setValue(c == 1 ? "Dollar" : "Euro");
            currency.fieldByName("ExchangeRate").setValue(c == 1 ? 1.0 : kRate);
            // All four accounts are the same for both currencies, so the payable side has one
            // account, the one `rawPost` credits, whichever currency the invoice is in.
            for (const char* field :
                 {"APGLAccountID", "APDiscGLAccountID", "ARGLAccountID", "ARDiscGLAccountID"})
                currency.fieldByName(field).setValue(kAPAccount);
            currency.fieldByName("GainLossExchangeGLAccntID").setValue(kGainLossAccount);
            currency.post();
        }
        for (int i = 1; i <= invoices(); ++i) {
            inv.insert();
            inv.fieldByName("APInvoiceID").setValue(i);
            inv.fieldByName("VendorID").setValue(vendorOf(i));
            inv.fieldByName("InvoiceNo").setValue(QString("N%1").arg(i));
            inv.fieldByName("InvoiceDate").setValue(QDate(2025, periodOf(i), 1 + i % 28));
            inv.fieldByName("InvoiceAmount").setValue(money(invoiceAmount(i)));
            inv.fieldByName("GLPeriod").setValue(periodOf(i));
            inv.fieldByName("GLYear").setValue(2025);
            // Every invoice starts unposted, so that there is work for the posting and for the
            // `mark` statement.
            inv.fieldByName("Posted").setValue(false);
            inv.fieldByName("CurrencyID").setValue(converted(i) ? 2 : 1);
            inv.post();
            for (int seq = 1; seq <= kLinesPerInvoice; ++seq)
                det.appendRecord({i, seq, 100 + seq, {}, {}, {}, money(lineAmount(i, seq))});
        }
        tx.commit();
    }
};

void BM_PostAPInvoices(benchmark::State& state) {
    bench::timeOnFreshCompany<Company>(state, invoices(), "posting failed", [](Company& company) {
        payables::APInvoicePosting posting(company.db);
        // A failed `acquire` gives -1, which no count of invoices can equal, and `postAll` is not
        // called.
        return posting.acquire() ? posting.postAll() : -1;
    });
}

struct Statements : bench::SqliteStatements {
    sqlite3_stmt *mark = nullptr, *jv = nullptr, *jvDet = nullptr, *update = nullptr, *insert = nullptr,
                 *ctl = nullptr;
    explicit Statements(sqlite3* d) : SqliteStatements(d) {
        prepare(&mark, "UPDATE APInv SET Posted = 1 WHERE APInvoiceID = ?");
        prepare(&jv,
                "INSERT INTO JV (JVID, GLYear, GLPeriod, JVNumber, Source, TransType, TransDate, "
                "TransDescription, VendorID, APInvoiceID, JVAmount, Posted, AutoReverse, Recurring) "
                "VALUES (?,?,?,?,'AP','Inv',?,?,?,?,?,0,0,0)");
        prepare(&jvDet, "INSERT INTO JVDet (JVID, Seq, GLAccountID, GLAmount) VALUES (?,?,?,?)");
        // A vendor whose balance is NULL counts as zero; without COALESCE the sum would stay NULL.
        prepare(&update,
                "UPDATE VBalance SET Balance = ROUND(COALESCE(Balance, 0) + ?2, 4) WHERE VendorID = ?1");
        prepare(&insert, "INSERT INTO VBalance (VendorID, Balance) VALUES (?1, ?2)");
        prepare(&ctl, "INSERT INTO JVCtl (NextJVID, NextJVNumber) VALUES (?, ?)");
    }
};

// The same changes written straight into an identical company, the voucher
// numbers counted in memory.
void rawPost(sqlite3* db) {
    Statements s(db);
    // Summing here means each of the forty vendors is written once at the end instead of once per
    // invoice.
    std::map<int, double> balances;
    std::map<int, int> nextNumber;  // per period
    bench::execSqlite(db, "BEGIN");
    for (int i = 1; i <= invoices(); ++i) {
        // JVIDs start at 0, so invoice 1 has voucher 0 and the last one used is invoices() - 1.
        const int jvid = i - 1;
        const int period = periodOf(i);
        sqlite3_bind_int(s.mark, 1, i);
        s.run(s.mark);
        balances[vendorOf(i)] += invoiceAmount(i);

        double debit = 0, difference = 0;
        for (int seq = 1; seq <= kLinesPerInvoice; ++seq) {
            const double amount = lineAmount(i, seq);
            const double home = converted(i) ? std::round(amount * kRate * 100) / 100 : amount;
            difference += home - amount;
            debit += home;
            s.jvLine(s.jvDet, jvid, seq, 100 + seq, home);
        }
        // The payable row follows the five lines as Seq 6 and carries the invoice amount
        // unconverted, so on a converted invoice the rows don't yet add up to zero.
        s.jvLine(s.jvDet, jvid, kLinesPerInvoice + 1, kAPAccount, -invoiceAmount(i));
        if (std::abs(difference) > 0.00001) {
            s.jvLine(s.jvDet, jvid, kLinesPerInvoice + 2, kGainLossAccount, -difference);
            // A negative difference makes the exchange row a debit, so it counts towards the
            // voucher's amount: 288.18 + 32.02 = 320.20 for invoice 2.
            if (difference < 0)
                debit -= difference;
        }
        const std::string date = QDate(2025, period, 1 + i % 28).toString(Qt::ISODate).toStdString();
        const std::string text = "AP Invoice N" + std::to_string(i);
        // Numbering starts at 1001 in each period, and an existing entry is left as it is. The
        // reference points into the map, so the increment below is kept: invoices 12 and 24, both
        // in period 1, get 1001 and 1002.
        int& number = nextNumber.try_emplace(period, 1001).first->second;
        sqlite3_bind_int(s.jv, 1, jvid);
        sqlite3_bind_int(s.jv, 2, 2025);
        sqlite3_bind_int(s.jv, 3, period);
        sqlite3_bind_int(s.jv, 4, number++);
        sqlite3_bind_text(s.jv, 5, date.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s.jv, 6, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s.jv, 7, vendorOf(i));
        sqlite3_bind_int(s.jv, 8, i);
        sqlite3_bind_double(s.jv, 9, debit);
        s.run(s.jv);
    }
    for (const auto& [vendor, amount] : balances) {
        // The insert runs only if the update found no row for the vendor. The change count is read
        // directly after the update, before another write can replace it.
        for (sqlite3_stmt* st : {s.update, s.insert}) {
            sqlite3_bind_int(st, 1, vendor);
            sqlite3_bind_double(st, 2, amount);
            s.run(st);
            if (st == s.update && sqlite3_changes(db) > 0)
                break;
        }
    }
    // The last JVID used is one less than this, so it is the next free one. The number stored with
    // it lies above every number given out in any period.
    sqlite3_bind_int(s.ctl, 1, invoices());
    sqlite3_bind_int(s.ctl, 2, 1001 + invoices());
    s.run(s.ctl);
    bench::execSqlite(db, "COMMIT");
}

void BM_RawAPInvoiceWrites(benchmark::State& state) {
    // The JV table's case-insensitive index needs the engine's functions; the
    // page cache is the engine's size, so that only the writing differs.
    bench::timeRawWrites<Company>(state, invoices(), rawPost, [](sqlite3* db) {
        engine::sqlite::registerUnicodeFunctions(db);
        bench::execSqlite(db, "PRAGMA cache_size=-65536");
    });
}

}  // namespace

// The iteration count is added to the benchmark's name, and main has to spell it the same way.
BENCHMARK(BM_PostAPInvoices)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawAPInvoiceWrites)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return bench::runInterleavedComparisons(argc, argv,
                                            {{"AP invoice posting", "BM_PostAPInvoices/iterations:1",
                                              "BM_RawAPInvoiceWrites/iterations:1", 0.30}});
}
