// AP payments against raw SQLite doing the same work, in the same run:
// - posting 20,000 payments of three lines (2,000 with VORLIX_BENCH_QUICK), a
//   third of them taking a discount, against plain writes of the same APCheq,
//   APInv, VBalance, JV and JVDet changes in one transaction;
// - the AutoCreate batch over 100,000 due invoices of 1,000 vendors (10,000
//   with VORLIX_BENCH_QUICK) against the same selection read and the same
//   payments and lines inserted straight through SQLite.
#include "BenchSupport.h"
#include "FreshCompany.h"
#include "RawSqlite.h"

#include "engine/Currency.h"
#include "engine/Query.h"
#include "engine/Transaction.h"
#include "engine/sqlite/UnicodeFunctions.h"
#include "payables/paymentposting/APPaymentPosting.h"
#include "payables/payments/APPaymentBatch.h"
#include "shell/CompanyTables.h"

#include <sqlite3.h>
#include <QDate>

#include <map>
#include <string>
#include <vector>

using namespace vorlix;
using engine::Currency;

namespace {

// Both sides of each comparison draw their rows from the small functions below, which turn an
// invoice or payment number into its vendor, amount and discount. The company constructors store
// these values through the engine, and rawPost computes them again instead of reading them back,
// so a change to one function moves both sides together. The count of three is also written as a
// plain 3 in the invoice number formulas and in the UPDATE of PostingCompany, which must change
// with this constant.
constexpr int kLinesPerPayment = 3;
// The batch run counts as successful when it creates exactly this many payments, so every vendor
// needs at least one due invoice. The due invoices are spread evenly: 100 for each vendor, or 10
// in the quick run.
constexpr int kVendors = 1'000;
const QDate kPaid(2025, 3, 15);

int payments() {
    return bench::quick() ? 2'000 : 20'000;
}
int dueInvoices() {
    return bench::quick() ? 10'000 : 100'000;
}
QVariant money(double x) {
    return QVariant::fromValue(Currency::fromDouble(x));
}

// Invoice `i`: 100.00 upwards; every third has a discount of 2.00 up to the payment date.
double invoiceAmount(int i) {
    // Amounts cycle from 100 to 149: invoice 1 is 101, invoice 49 is 149 and invoice 50 is 100
    // again.
    return 100.0 + i % 50;
}
double discountOf(int i) {
    // A payment covers invoices 3p-2 to 3p, and just one of three neighbouring numbers divides by
    // 3, so each payment has one discounted line, its last.
    return i % 3 == 0 ? 2.0 : 0.0;
}
int vendorOf(int i) {
    return 1 + i % kVendors;
}

// A company with its tables, one currency, one bank and the vendors.
struct PayablesCompany : bench::EmptyCompany {
    PayablesCompany() {
        shell::CompanyTables(db).CreateCompanyTables();
        engine::Transaction tx(db, {"Currency", "Bank", "Vendor"});
        // Accounts 201 and 202 here and 101 on the bank are the ones rawPost writes into its
        // journal lines as literals, so they have to stay equal.
        run(
            {"INSERT INTO Currency (CurrencyID, CurrencyName, APGLAccountID, APDiscGLAccountID, "
             "ARGLAccountID,",
             "ARDiscGLAccountID, GainLossExchangeGLAccntID) VALUES (1, 'Dollar', 201, 202, 301, 302, 203)"});
        run({"INSERT INTO Bank (BankID, BankName, BankGLAccountID, CurrencyID) VALUES (1, 'Main', 101, 1)"});
        engine::Query vendor(db);
        vendor.sql = {"INSERT INTO Vendor (VendorID, VendorNo, VendorName, CurrencyID)",
                      "VALUES (:ID, :No, :Name, 1)"};
        for (int v = 1; v <= kVendors; ++v) {
            vendor.setParam("ID", v);
            vendor.setParam("No", QString("V%1").arg(v));
            // Padding to four digits makes name order equal number order up to vendor 1000. The
            // batch selection sorts by VendorName, where an unpadded "Vendor 10" would come before
            // "Vendor 2".
            vendor.setParam("Name", QString("Vendor %1").arg(v, 4, 10, QChar('0')));
            vendor.execSql();
        }
        tx.commit();
    }
    void run(const QStringList& sql) {
        engine::Query q(db);
        q.sql = sql;
        q.execSql();
    }
    // Posted invoices 1..count, owing in full, due on kPaid.
    void addInvoices(int count) {
        engine::Transaction tx(db, {"APInv"});
        engine::Query invoice(db);
        // Two parameters fill two columns each: Date is both invoice and due date, and Amount is
        // both the invoice amount and what is owed. With the due date equal to kPaid, the batch's
        // test for a due date up to the payment date takes in all of these invoices.
        invoice.sql = {
            "INSERT INTO APInv (APInvoiceID, VendorID, InvoiceNo, InvoiceDate, DueDate, DiscountDate,",
            "InvoiceAmount, PaidAmount, DiscountAmount, DiscountTaken, Owing, GLPeriod, GLYear, Posted, "
            "CurrencyID)",
            "VALUES (:ID, :VendorID, :No, :Date, :Date, :DiscountDate, :Amount, 0, :Discount, false, "
            ":Amount,",
            "3, 2025, true, 1)"};
        for (int i = 1; i <= count; ++i) {
            invoice.setParam("ID", i);
            invoice.setParam("VendorID", vendorOf(i));
            invoice.setParam("No", QString("I%1").arg(i));
            invoice.setParam("Date", kPaid);
            // Invoices without a discount get a null discount date, which rawBatch has to check
            // for before it compares dates.
            invoice.setParam("DiscountDate", discountOf(i) != 0 ? QVariant(kPaid) : QVariant());
            invoice.setParam("Amount", money(invoiceAmount(i)));
            invoice.setParam("Discount", money(discountOf(i)));
            invoice.execSql();
        }
        tx.commit();
    }
};

// Payment p pays invoices 3p-2..3p of its vendor in full, less any discount.
double linePaid(int invoice) {
    // Invoice 3 is 103 less 2, so 101 is paid; invoice 4 has no discount and is paid at its full
    // 104.
    return invoiceAmount(invoice) - discountOf(invoice);
}
// This must give the same vendor as the UPDATE in PostingCompany gives the payment's three
// invoices.
int paymentVendor(int p) {
    return 1 + p % kVendors;
}

struct PostingCompany : PayablesCompany {
    PostingCompany() {
        addInvoices(payments() * kLinesPerPayment);
        engine::Transaction tx(db, {"APCheq", "APInvChq", "APInv"});
        // addInvoices spreads neighbouring invoices over different vendors, but a payment's three
        // invoices must belong to one. The integer division turns an invoice number into its
        // payment number: 4, 5 and 6 give 6/3, 7/3 and 8/3, all 2, hence vendor 3, which is also
        // paymentVendor(2).
        run({"UPDATE APInv SET VendorID = 1 + ((APInvoiceID + 2) / 3) % " + QString::number(kVendors)});
        engine::Query payment(db), line(db);
        payment.sql = {
            "INSERT INTO APCheq (ChequeID, ChequeNo, VendorID, BankID, GLYear, GLPeriod, ChequeDate,",
            "ChequeAmount, Reconciled, Posted, Void, PaidBy)",
            "VALUES (:ID, :No, :VendorID, 1, 2025, 3, :Date, :Amount, false, false, false, 2)"};
        line.sql = {"INSERT INTO APInvChq (APInvoiceID, ChequeID, Seq, PaymentAmount)",
                    "VALUES (:Invoice, :ID, :Seq, :Amount)"};
        for (int p = 1; p <= payments(); ++p) {
            // The lines are written before their payment because the payment's amount is their
            // sum. Payment 1 covers invoices 1 to 3 and adds up 101 + 102 + 101 = 304.
            double total = 0;
            for (int seq = 1; seq <= kLinesPerPayment; ++seq) {
                const int invoice = 3 * p - 3 + seq;
                line.setParam("Invoice", invoice);
                line.setParam("ID", p);
                line.setParam("Seq", seq);
                line.setParam("Amount", money(linePaid(invoice)));
                line.execSql();
                total += linePaid(invoice);
            }
            payment.setParam("ID", p);
            // rawPost builds its journal text from the same 5000 + p, so the cheque numbers agree
            // on both sides.
            payment.setParam("No", QString::number(5000 + p));
            payment.setParam("VendorID", paymentVendor(p));
            payment.setParam("Date", kPaid);
            payment.setParam("Amount", money(total));
            payment.execSql();
        }
        tx.commit();
    }
};

void BM_PostPayments(benchmark::State& state) {
    bench::timeOnFreshCompany<PostingCompany>(state, payments(), "posting failed",
                                              [](PostingCompany& company) {
                                                  payables::APPaymentPosting posting(company.db);
                                                  // When acquire() refuses, the result is -1, which
                                                  // cannot be taken for a number of posted payments.
                                                  return posting.acquire() ? posting.postAll() : -1;
                                              });
}

// Each statement is prepared once and then bound and run again for every row, so parsing the SQL
// is not repeated inside the loops.
struct Statements : bench::SqliteStatements {
    sqlite3_stmt *mark, *invoice, *update, *insert, *jv, *jvDet;
    explicit Statements(sqlite3* d) : SqliteStatements(d) {
        mark = prepare("UPDATE APCheq SET Posted = 1 WHERE ChequeID = ?");
        // The numbered parameters let the invoice id be bound as 1 although it stands last in the
        // text.
        invoice = prepare(
            "UPDATE APInv SET PaidAmount = ?2, DiscountTaken = ?3, Owing = ?4 WHERE APInvoiceID = ?1");
        // This and the insert below number their parameters alike, vendor first and amount second,
        // so that one loop in rawPost can bind either of them.
        update = prepare("UPDATE VBalance SET Balance = ROUND(Balance + ?2, 4) WHERE VendorID = ?1");
        insert = prepare("INSERT INTO VBalance (VendorID, Balance) VALUES (?1, ?2)");
        // The seven open places are, in binding order, JVID, JVNumber, TransDate,
        // TransDescription, VendorID, ChequeID and JVAmount.
        jv = prepare(
            "INSERT INTO JV (JVID, GLYear, GLPeriod, JVNumber, Source, TransType, TransDate, "
            "TransDescription, VendorID, ChequeID, JVAmount, Posted, AutoReverse, Recurring) "
            "VALUES (?,2025,3,?,'AP','Chq',?,?,?,?,?,0,0,0)");
        jvDet = prepare("INSERT INTO JVDet (JVID, Seq, GLAccountID, GLAmount) VALUES (?,?,?,?)");
    }
};

// The same row changes written straight into an identical company.
void rawPost(sqlite3* db) {
    Statements s(db);
    const std::string date = kPaid.toString(Qt::ISODate).toStdString();
    // Changes are gathered by vendor and written after the loop, so 20 payments to one vendor cost
    // one balance write instead of 20.
    std::map<int, double> balances;
    bench::execSqlite(db, "BEGIN");
    for (int p = 1; p <= payments(); ++p) {
        sqlite3_bind_int(s.mark, 1, p);
        s.run(s.mark);
        double paid = 0, discount = 0;
        for (int seq = 1; seq <= kLinesPerPayment; ++seq) {
            const int invoice = 3 * p - 3 + seq;
            paid += linePaid(invoice);
            discount += discountOf(invoice);
            sqlite3_bind_int(s.invoice, 1, invoice);
            sqlite3_bind_double(s.invoice, 2, linePaid(invoice));
            sqlite3_bind_int(s.invoice, 3, discountOf(invoice) != 0);
            // Nothing stays owing, since the amount paid and the discount together make up the
            // whole invoice.
            sqlite3_bind_double(s.invoice, 4, 0);
            s.run(s.invoice);
        }
        // The discount settles debt just as the money does, so both reduce the vendor's balance.
        // For payment 1 that is 304 + 2 = 306, the sum of invoices 101, 102 and 103.
        balances[paymentVendor(p)] -= paid + discount;
        const std::string text = "AP Payment: Cheque " + std::to_string(5000 + p);
        sqlite3_bind_int(s.jv, 1, p);
        sqlite3_bind_int(s.jv, 2, 1000 + p);
        sqlite3_bind_text(s.jv, 3, date.c_str(), -1, SQLITE_TRANSIENT);
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the binding does not depend on
        // this string, which is gone at the end of each pass.
        sqlite3_bind_text(s.jv, 4, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s.jv, 5, paymentVendor(p));
        sqlite3_bind_int(s.jv, 6, p);
        sqlite3_bind_double(s.jv, 7, paid + discount);
        s.run(s.jv);
        // The three amounts add up to zero, debits positive and credits negative. Payment 1 gives
        // 306 to account 201, -304 to 101 and -2 to 202.
        const std::pair<int, double> lines[] = {{201, paid + discount}, {101, -paid}, {202, -discount}};
        for (int seq = 1; seq <= 3; ++seq) {
            // A zero amount writes no line and leaves its Seq number unused. With this data every
            // payment has a discount of 2, so all three lines are written.
            if (lines[seq - 1].second == 0)
                continue;
            s.jvLine(s.jvDet, p, seq, lines[seq - 1].first, lines[seq - 1].second);
        }
    }
    // Each vendor's row is updated first and inserted only if the update matched nothing.
    // sqlite3_changes reports on the latest write, so it has to be read straight after the update
    // has run.
    for (const auto& [vendor, change] : balances)
        for (sqlite3_stmt* st : {s.update, s.insert}) {
            sqlite3_bind_int(st, 1, vendor);
            sqlite3_bind_double(st, 2, change);
            s.run(st);
            if (st == s.update && sqlite3_changes(db) > 0)
                break;
        }
    bench::execSqlite(db, "COMMIT");
}

void BM_RawPaymentWrites(benchmark::State& state) {
    // The engine's Unicode functions are handed over for the raw side because the JV table has a
    // case-insensitive index that needs them.
    bench::timeRawWrites<PostingCompany>(state, payments(), rawPost,
                                         engine::sqlite::registerUnicodeFunctions);
}

struct BatchCompany : PayablesCompany {
    // No payments are added here, so the selection's check for vendors with an unposted cheque has
    // none from this constructor to exclude.
    BatchCompany() { addInvoices(dueInvoices()); }
};

void BM_AutoCreateBatch(benchmark::State& state) {
    bench::timeOnFreshCompany<BatchCompany>(state, dueInvoices(), "batch failed", [](BatchCompany& company) {
        payables::APPaymentBatch batch(company.db);
        const auto done = batch.run({1, 0, kPaid, kPaid, {2025, 3}, 1});
        // The number of selected invoices is given back only when there is one payment for each
        // vendor; any other number of payments turns the result into -1.
        return done.created == kVendors ? done.selected : -1;
    });
}

// The selection read and the same payments and lines inserted, one transaction.
void rawBatch(sqlite3* db) {
    sqlite3_stmt *select = nullptr, *payment = nullptr, *line = nullptr;
    // The IS NOT NULL inside the subquery matters: one null in a NOT IN list keeps the test from
    // ever being true, so a single unposted cheque without a vendor would empty the selection.
    bench::checkSqlite(
        sqlite3_prepare_v2(db,
                           "SELECT I.APInvoiceID, I.VendorID, I.Owing, I.DiscountAmount, I.DiscountDate, "
                           "I.DiscountTaken FROM APInv I INNER JOIN Vendor V ON I.VendorID = V.VendorID "
                           "WHERE I.Owing <> 0 AND I.Posted = 1 AND I.DueDate <= ?1 AND V.CurrencyID = 1 "
                           "AND V.VendorID NOT IN (SELECT VendorID FROM APCheq WHERE Posted = 0 AND VendorID "
                           "IS NOT NULL) ORDER BY V.VendorName, V.VendorNo, I.InvoiceNo",
                           -1, &select, nullptr),
        db);
    bench::checkSqlite(sqlite3_prepare_v2(db,
                                          "INSERT INTO APCheq (ChequeID, VendorID, BankID, GLYear, GLPeriod, "
                                          "ChequeDate, ChequeAmount, Reconciled, Posted, Void, PaidBy) "
                                          "VALUES (?,?,1,2025,3,?,?,0,0,0,2)",
                                          -1, &payment, nullptr),
                       db);
    bench::checkSqlite(sqlite3_prepare_v2(db,
                                          "INSERT INTO APInvChq (APInvoiceID, ChequeID, Seq, PaymentAmount) "
                                          "VALUES (?,?,?,?)",
                                          -1, &line, nullptr),
                       db);
    const std::string date = kPaid.toString(Qt::ISODate).toStdString();
    struct Line {
        int invoice;
        double amount;
    };
    std::map<int, std::vector<Line>> byVendor;
    // The map is sorted by vendor id, so this list keeps the order in which the query first
    // delivered each vendor, and payments are numbered in that order.
    std::vector<int> order;
    sqlite3_bind_text(select, 1, date.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(select) == SQLITE_ROW) {
        const int vendor = sqlite3_column_int(select, 1);
        // A null column comes back as a null pointer. The text belongs to SQLite and lasts only
        // until the statement moves on, so it is used within this pass.
        const char* discountDate = reinterpret_cast<const char*>(sqlite3_column_text(select, 4));
        double amount = sqlite3_column_double(select, 2);
        // The discount counts if the payment date is not after the discount date and no discount
        // was taken before. ISO dates sort as text in date order. Invoice 3 owes 103 and its
        // discount date is the payment date, so 101 is paid; invoice 1 has no discount date and
        // stays at 101.
        if (discountDate != nullptr && date <= discountDate && sqlite3_column_int(select, 5) == 0)
            amount -= sqlite3_column_double(select, 3);
        auto& lines = byVendor[vendor];
        if (lines.empty())
            order.push_back(vendor);
        lines.push_back({sqlite3_column_int(select, 0), amount});
    }
    // The selection reads APCheq and is finished before the first insert into that table, so the
    // new payments cannot influence which vendors are chosen.
    sqlite3_finalize(select);
    bench::execSqlite(db, "BEGIN");
    int id = 0;
    for (int vendor : order) {
        double total = 0;
        int seq = 0;
        ++id;
        for (const Line& l : byVendor[vendor]) {
            sqlite3_bind_int(line, 1, l.invoice);
            sqlite3_bind_int(line, 2, id);
            sqlite3_bind_int(line, 3, ++seq);
            sqlite3_bind_double(line, 4, l.amount);
            bench::checkSqlite(sqlite3_step(line), db);
            // A statement that has been stepped must be reset before SQLite accepts new bindings
            // for it.
            sqlite3_reset(line);
            total += l.amount;
        }
        // The payment follows its lines because its amount is the total they have just built up.
        sqlite3_bind_int(payment, 1, id);
        sqlite3_bind_int(payment, 2, vendor);
        sqlite3_bind_text(payment, 3, date.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(payment, 4, total);
        bench::checkSqlite(sqlite3_step(payment), db);
        sqlite3_reset(payment);
    }
    bench::execSqlite(db, "COMMIT");
    sqlite3_finalize(payment);
    sqlite3_finalize(line);
}

void BM_RawBatch(benchmark::State& state) {
    bench::timeRawWrites<BatchCompany>(state, dueInvoices(), rawBatch,
                                       engine::sqlite::registerUnicodeFunctions);
}

}  // namespace

// Iterations(1) makes the library add "/iterations:1" to the benchmark's name. The names given in
// main are looked up with that suffix, so the two must change together.
BENCHMARK(BM_PostPayments)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::kRepeats);
BENCHMARK(BM_RawPaymentWrites)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::kRepeats);
BENCHMARK(BM_AutoCreateBatch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::kRepeats);
BENCHMARK(BM_RawBatch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::kRepeats);

int main(int argc, char** argv) {
    return bench::runComparisons(argc, argv,
                                 {{"AP payment posting", "BM_PostPayments/iterations:1" + bench::kRepeated,
                                   "BM_RawPaymentWrites/iterations:1" + bench::kRepeated, 0.30},
                                  {"AP payment batch", "BM_AutoCreateBatch/iterations:1" + bench::kRepeated,
                                   "BM_RawBatch/iterations:1" + bench::kRepeated, 0.30}});
}
