// AR invoice posting against raw SQLite doing the same writes: one run posting
// 10,000 printed invoices of five lines (1,000 with VORLIX_BENCH_QUICK), about
// half of the lines of stocked items, against plain inserts of the same JV,
// JVDet and IHist rows and the same customer balance and stock upserts in one
// transaction on an identical company.
#include "BenchSupport.h"
#include "FreshCompany.h"
#include "RawSqlite.h"

#include "engine/Currency.h"
#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Transaction.h"
#include "engine/sqlite/UnicodeFunctions.h"
#include "receivables/invoiceposting/InvoicePosting.h"
#include "shell/CompanyTables.h"
#include "shell/services/Rounding.h"

#include <sqlite3.h>
#include <QDate>

#include <string>

using namespace vorlix;
using engine::Currency;

namespace {

// An invoice is described entirely by functions of its number: line() gives item, quantity and
// price, and the others give customer, warehouse, period and tax. The Company constructor stores
// the unposted invoices from these functions, and rawPost calls them again to work out the
// journal, balance and stock rows directly. Changing a formula therefore changes the stored
// invoices and the raw writes alike.
constexpr int kLinesPerInvoice = 5;
constexpr int kItems = 40;
constexpr int kWarehouses = 3;
constexpr int kCustomers = 50;
// The SQL texts in the Company constructor repeat these account numbers as literals, so a change
// here has to be made there too.
constexpr int kCogs = 20, kStock = 30, kReceivable = 40, kTax = 50, kExchange = 60;
int invoices() {
    return bench::quick() ? 1'000 : 10'000;
}

// Line `seq` of invoice `a`; odd items keep stock.
struct Line {
    int item;
    double quantity;
    double price;
    bool stocked() const { return item % 2 == 1; }
    double cost() const { return 5 + item * 0.1; }
    // Each line is rounded by itself before anything is added up, so the sales lines in the
    // journal sum exactly to the invoice's taxable amount, within the accuracy of doubles.
    double amount() const { return shell::RoundCents(quantity * price); }
    double costAmount() const { return shell::RoundCents(quantity * cost()); }
};
Line line(int a, int seq) {
    // The step of 13 shares no factor with the 40 items, so the five lines of an invoice name five
    // different items. Invoice 2 gets items 28, 1, 14, 27 and 40, of which 1 and 27 are stocked.
    // Invoices with an even number have two stocked lines, odd ones three.
    const int item = 1 + (a * 7 + seq * 13) % kItems;
    return {item, double(1 + (a + seq) % 4), 10 + item * 0.25};
}
int salesAccount(int item) {
    // The results run from 10 to 13, the four sales accounts the Company constructor creates.
    return 10 + item % 4;
}
int warehouseOf(int a) {
    return 1 + a % kWarehouses;
}
int customerOf(int a) {
    return 1 + a % kCustomers;
}
int periodOf(int a) {
    // The period doubles as the month of the invoice date, so the two agree: invoice 2 is dated
    // 2025-03-03 and lies in period 3.
    return 1 + a % 12;
}
double taxable(int a) {
    double sum = 0;
    for (int seq = 1; seq <= kLinesPerInvoice; ++seq)
        sum += line(a, seq).amount();
    return sum;
}
double tax(int a) {
    // The 10 matches the rate stored with the tax and on each invoice. Invoice 2 has a taxable
    // amount of 235.50 and so a tax of 23.55.
    return shell::RoundCents(taxable(a) * 10 / 100);
}
QVariant money(double x) {
    return QVariant::fromValue(Currency::fromDouble(x));
}

// Values are matched by position to :P0, :P1 and so on. A statement may use one name twice, as the
// account insert does with :P1, and the list must be as long as the number of different names.
void exec(engine::Query& q, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        q.setParam(QString("P%1").arg(i), values[i]);
    q.execSql();
}

// A company with its tables, accounts, a home currency, a tax, items and the printed invoices.
struct Company : bench::EmptyCompany {
    Company() {
        shell::CompanyTables(db).CreateCompanyTables();
        engine::Transaction tx(db);
        engine::Query account(db), item(db), invoice(db), det(db), other(db);
        account.setSql(
            "INSERT INTO GLAccnt (GLAccountID, GLAccount, AccountName, AccountType) "
            "VALUES (:P0, :P1, :P1, 1)");
        for (int id : {10, 11, 12, 13, kCogs, kStock, kReceivable, kTax, kExchange})
            exec(account, {id, QString::number(1000 + id)});
        other.setSql(
            "INSERT INTO Currency (CurrencyID, CurrencyName, ExchangeRate, ARGLAccountID, APGLAccountID, "
            "APDiscGLAccountID, ARDiscGLAccountID, GainLossExchangeGLAccntID) "
            "VALUES (1, 'Home', 1, 40, 40, 40, 40, 60)");
        other.execSql();
        other.setSql(
            "INSERT INTO Tax (TaxID, TaxName, TaxDescription, Rate, TaxCode, TaxGLAccountID) "
            "VALUES (1, 'GST', 'GST', 10, 'G', 50)");
        other.execSql();
        // Types 1 and 2 are the ones the item insert chooses between, according to whether the
        // item is stocked.
        other.setSql(
            "INSERT INTO ItemType (ItemTypeID, TypeName, Inventory, CostingMethod) VALUES "
            "(1, 'Stock', true, 1), (2, 'Service', false, 1)");
        other.execSql();
        item.setSql(
            "INSERT INTO Item (ItemID, ItemNo, ItemDescription, ItemTypeID, SalesGLAccountID, WgtAvgCost, "
            "COGSGLAccountID, InventoryGLAccountID) VALUES (:P0, :P1, :P1, :P2, :P3, :P4, 20, 30)");
        for (int i = 1; i <= kItems; ++i) {
            // Quantity and price are left at zero because only stocked() and cost() are used here,
            // and both depend on the item alone.
            const Line l{i, 0, 0};
            exec(item, {i, QString("I%1").arg(i), l.stocked() ? 1 : 2, salesAccount(i), money(l.cost())});
        }
        // The totals are computed from the same line() values as the detail rows that follow, so
        // invoice 2 is stored with 259.05, made up of 235.50 and 23.55.
        invoice.setSql(
            "INSERT INTO ARInv (ARInvoiceID, CustomerID, InvoiceNo, WarehouseID, InvoiceDate, GLYear, "
            "GLPeriod, CurrencyID, InvoiceAmount, Tax1ID, Tax1Code, Tax1Rate, TaxableAmtCode1, "
            "TaxableAmount1, Printed, Posted) "
            "VALUES (:P0, :P1, :P2, :P3, :P4, 2025, :P5, 1, :P6, 1, 'G', 10, 'G', :P7, true, false)");
        det.setSql(
            "INSERT INTO ARInvDet (ARInvoiceID, Seq, ItemID, Quantity, UnitPrice) "
            "VALUES (:P0, :P1, :P2, :P3, :P4)");
        for (int a = 1; a <= invoices(); ++a) {
            exec(invoice,
                 {a, customerOf(a), QString::number(a), warehouseOf(a), QDate(2025, periodOf(a), 1 + a % 28),
                  periodOf(a), money(taxable(a) + tax(a)), money(taxable(a))});
            for (int seq = 1; seq <= kLinesPerInvoice; ++seq) {
                const Line l = line(a, seq);
                exec(det, {a, seq, l.item, l.quantity, money(l.price)});
            }
        }
        tx.commit();
    }
};

void BM_PostARInvoices(benchmark::State& state) {
    bench::timeOnFreshCompany<Company>(state, invoices(), "posting failed", [](Company& company) {
        receivables::InvoicePosting posting(company.db);
        // A refused acquire() gives -1, which no count of posted invoices can equal.
        return posting.acquire() ? posting.postAll() : -1;
    });
}

struct Statements : bench::SqliteStatements {
    // The statements are prepared once and reused for every invoice. The update and insert for
    // each balance number their parameters alike.
    sqlite3_stmt *jv = nullptr, *jvDet = nullptr, *hist = nullptr, *stock = nullptr, *newStock = nullptr,
                 *balance = nullptr, *newBalance = nullptr;
    explicit Statements(sqlite3* d) : SqliteStatements(d) {
        // The year is fixed in the text, so the eight open places are JVID, GLPeriod, JVNumber,
        // TransDate, TransDescription, CustomerID, ARInvoiceID and JVAmount.
        prepare(&jv,
                "INSERT INTO JV (JVID, GLYear, GLPeriod, JVNumber, Source, TransType, TransDate, "
                "TransDescription, CustomerID, ARInvoiceID, JVAmount, Posted, AutoReverse, Recurring) "
                "VALUES (?,2025,?,?,'AR','Inv',?,?,?,?,?,0,0,0)");
        prepare(&jvDet, "INSERT INTO JVDet (JVID, Seq, GLAccountID, GLAmount) VALUES (?,?,?,?)");
        prepare(&hist,
                "INSERT INTO IHist (ItemID, WarehouseID, GLYear, GLPeriod, TransType, TransDate, Quantity, "
                "TransDescription, ARInvoiceID) VALUES (?,?,2025,?,2,?,?,?,?)");
        prepare(&stock,
                "UPDATE IBalance SET QtyOnHand = ROUND(QtyOnHand - ?3, 6) WHERE ItemID = ?1 AND WarehouseID "
                "= ?2");
        // The quantity is negated so that a first sale with no balance row yet starts the stock
        // below zero, just as the update would subtract it.
        prepare(&newStock, "INSERT INTO IBalance (ItemID, WarehouseID, QtyOnHand) VALUES (?1, ?2, -?3)");
        prepare(&balance, "UPDATE CBalance SET Balance = ROUND(Balance + ?2, 4) WHERE CustomerID = ?1");
        prepare(&newBalance, "INSERT INTO CBalance (CustomerID, Balance) VALUES (?1, ?2)");
    }
};

// The same rows written straight into an identical company.
void rawPost(sqlite3* db) {
    Statements s(db);
    bench::execSqlite(db, "BEGIN");
    for (int a = 1; a <= invoices(); ++a) {
        const std::string date = QDate(2025, periodOf(a), 1 + a % 28).toString(Qt::ISODate).toStdString();
        const std::string jvText = "AR Invoice " + std::to_string(a);
        const std::string histText = "AR Invoice: " + std::to_string(a);
        const double amount = taxable(a) + tax(a);
        // The journal amount is the sum of its debits: the receivable plus the cost of the stocked
        // lines. For invoice 2 that is 259.05 + 5.10 + 23.10 = 287.25.
        double debits = amount;
        for (int seq = 1; seq <= kLinesPerInvoice; ++seq)
            if (line(a, seq).stocked())
                debits += line(a, seq).costAmount();
        // Journal ids start at 0, one below the invoice number, and the detail lines must use the
        // same a - 1. The visible journal number is 1000 + a.
        sqlite3_bind_int(s.jv, 1, a - 1);
        sqlite3_bind_int(s.jv, 2, periodOf(a));
        sqlite3_bind_int(s.jv, 3, 1000 + a);
        sqlite3_bind_text(s.jv, 4, date.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s.jv, 5, jvText.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s.jv, 6, customerOf(a));
        sqlite3_bind_int(s.jv, 7, a);
        sqlite3_bind_double(s.jv, 8, debits);
        s.run(s.jv);
        // Journal lines have their own counter because a stocked invoice line produces three of
        // them and a service line one. Invoice 2 ends up with 11 lines: five for sales, four for
        // cost and stock, then tax and receivable.
        int seqOut = 0;
        for (int seq = 1; seq <= kLinesPerInvoice; ++seq) {
            const Line l = line(a, seq);
            // Credits are negative and debits positive. The cost and stock lines cancel each
            // other, and sales, tax and receivable add up to zero: -235.50 - 23.55 + 259.05 for
            // invoice 2.
            s.jvLine(s.jvDet, a - 1, ++seqOut, salesAccount(l.item), -l.amount());
            if (l.stocked()) {
                s.jvLine(s.jvDet, a - 1, ++seqOut, kCogs, l.costAmount());
                s.jvLine(s.jvDet, a - 1, ++seqOut, kStock, -l.costAmount());
            }
        }
        s.jvLine(s.jvDet, a - 1, ++seqOut, kTax, -tax(a));
        s.jvLine(s.jvDet, a - 1, ++seqOut, kReceivable, amount);
        // The update and the insert are both bound beforehand, since either may be needed: the
        // insert for a customer's first invoice, the update for later ones. The balance is written
        // once per invoice and not gathered over the run.
        sqlite3_bind_int(s.balance, 1, customerOf(a));
        sqlite3_bind_double(s.balance, 2, amount);
        sqlite3_bind_int(s.newBalance, 1, customerOf(a));
        sqlite3_bind_double(s.newBalance, 2, amount);
        s.upsert(s.balance, s.newBalance);
        // Stock is handled in a second pass over the lines, after the whole journal of the invoice
        // has been written. Service items leave no history row and do not touch the stock balance.
        for (int seq = 1; seq <= kLinesPerInvoice; ++seq) {
            const Line l = line(a, seq);
            if (!l.stocked())
                continue;
            sqlite3_bind_int(s.hist, 1, l.item);
            sqlite3_bind_int(s.hist, 2, warehouseOf(a));
            sqlite3_bind_int(s.hist, 3, periodOf(a));
            sqlite3_bind_text(s.hist, 4, date.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(s.hist, 5, l.quantity);
            sqlite3_bind_text(s.hist, 6, histText.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(s.hist, 7, a);
            s.run(s.hist);
            // Both statements take item, warehouse and quantity in the same places, so one loop
            // binds them. With 20 stocked items in three warehouses there are at most 60 balance
            // rows, and most sales update an existing one.
            for (sqlite3_stmt* st : {s.stock, s.newStock}) {
                sqlite3_bind_int(st, 1, l.item);
                sqlite3_bind_int(st, 2, warehouseOf(a));
                sqlite3_bind_double(st, 3, l.quantity);
            }
            s.upsert(s.stock, s.newStock);
        }
    }
    // All invoices are committed together, so the raw side pays for a single commit.
    bench::execSqlite(db, "COMMIT");
}

void BM_RawARInvoiceWrites(benchmark::State& state) {
    // The JV table's case-insensitive index needs the engine's functions.
    bench::timeRawWrites<Company>(state, invoices(), rawPost, engine::sqlite::registerUnicodeFunctions);
}

}  // namespace

// The iteration count of 1 shows up in the benchmark's name as "/iterations:1", which main repeats
// when it pairs the two results.
BENCHMARK(BM_PostARInvoices)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawARInvoiceWrites)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return bench::runInterleavedComparisons(argc, argv,
                                            {{"AR invoice posting", "BM_PostARInvoices/iterations:1",
                                              "BM_RawARInvoiceWrites/iterations:1", 0.30}});
}
