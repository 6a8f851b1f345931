// AR payment posting against raw SQLite doing the same writes: one run posting
// 20,000 payments of three lines (2,000 with VORLIX_BENCH_QUICK) against plain
// inserts of the same JV and JVDet rows, the same invoice updates and the same
// customer balance updates in one transaction on an identical company.
#include "BenchSupport.h"
#include "FreshCompany.h"
#include "RawSqlite.h"

#include "engine/Currency.h"
#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Session.h"
#include "engine/Transaction.h"
#include "engine/sqlite/UnicodeFunctions.h"
#include "receivables/paymentposting/ARPaymentPosting.h"
#include "shell/CompanyTables.h"

#include <sqlite3.h>
#include <QDate>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

using namespace vorlix;
using engine::Currency;

namespace {

// Times the program's payment posting against hand-written SQLite statements that leave the same
// kinds of rows behind. Small functions derive customer, period, date and invoice from the payment
// number p, counted from 1, and both the company fill and rawPost use them, so the two sides agree
// without sharing any data. Company builds the unposted state that either side starts from. A
// change to the amounts, the numbering or the accounts has to hold for both the fill and rawPost,
// or the comparison stops being like for like.
constexpr int kLinesPerPayment = 3;
constexpr int kCustomers = 200;
// Paid and discount add up to the invoice amount, so each line settles its invoice in full. A
// payment of three lines has a cheque of 270, discounts of 30 and takes 300 off the receivables.
constexpr double kInvoiceAmount = 100, kPaid = 90, kDiscount = 10;
// The values serve as GLAccountID and run from 1 to 4 without a gap; the fill loops from the first
// to the last, so a new account belongs between them.
enum Account { kBankAccount = 1, kReceivable, kDiscountAccount, kExchange };

int payments() {
    return bench::quick() ? 2'000 : 20'000;
}
// Customers are taken in turn and stay within 1 to 200: payment 199 goes to customer 200, payment
// 200 to customer 1.
int customerOf(int p) {
    return 1 + p % kCustomers;
}
int periodOf(int p) {
    return 1 + p % 12;
}
// The month is the period, and the day stops at 28 so that the date exists in February too.
// Payment 30 gives period 7 and day 3, so 3 July 2025.
QDate dateOf(int p) {
    return QDate(2025, periodOf(p), 1 + p % 28);
}
// Gives each payment line an invoice of its own, numbered without gaps: payment 1 has invoices 1
// to 3, payment 2 has 4 to 6. It relies on p and seq both starting at 1.
int invoiceOf(int p, int seq) {
    return (p - 1) * kLinesPerPayment + seq;
}
// Wraps the amount as a Currency, so that the query parameter carries that type and not a plain
// double.
QVariant money(double x) {
    return QVariant::fromValue(Currency::fromDouble(x));
}

// Binds values[i] to the placeholder :Pi, so the list order must follow the numbers, while one
// placeholder may occur several times in the statement. It sets up a new query on each call, which
// suits the few setup rows; the bulk rows below reuse their queries.
void run(engine::Database& db, const QString& sql, const QVariantList& values) {
    engine::Query q(db);
    q.setSql(sql);
    for (int i = 0; i < values.size(); ++i)
        q.setParam(QString("P%1").arg(i), values[i]);
    q.execSql();
}

// A company with its accounts, one currency and bank, the customers with their
// balances, one invoice per payment line and the unposted payments.
struct Company {
    // The order of these members matters: db is built on session, and on destruction db goes first
    // and the temporary folder with the company file last.
    QTemporaryDir dir;
    engine::Session session;
    engine::Database db{session};

    Company() {
        db.setDirectory(dir.path());
        db.open();
        shell::CompanyTables(db).CreateCompanyTables();
        engine::Transaction tx(db, {"GLAccnt", "Currency", "Bank", "Customer", "CBalance", "ARInv", "ARPmt",
                                    "ARInvPmt", "JVCtl"});
        for (int a = kBankAccount; a <= kExchange; ++a)
            run(db,
                "INSERT INTO GLAccnt (GLAccountID, GLAccount, AccountName, AccountType) VALUES (:P0, :P1, "
                ":P2, 1)",
                {a, QString::number(1000 * a), QString("Account %1").arg(a)});
        run(db,
            "INSERT INTO Currency (CurrencyID, CurrencyName, ExchangeRate, APGLAccountID, APDiscGLAccountID, "
            "ARGLAccountID, ARDiscGLAccountID, GainLossExchangeGLAccntID) VALUES (1, 'Euro', 1, :P0, :P0, "
            ":P0, :P1, :P2)",
            {kReceivable, kDiscountAccount, kExchange});
        run(db, "INSERT INTO Bank (BankID, BankName, BankGLAccountID, CurrencyID) VALUES (1, 'Bank', :P0, 1)",
            {kBankAccount});
        // These starting numbers match rawPost, which gives payment 1 the JVID 1 and the JVNumber
        // 1001.
        run(db, "INSERT INTO JVCtl (NextJVID, NextJVNumber) VALUES (1, 1001)", {});
        engine::Query customer(db), balance(db), invoice(db), payment(db), line(db);
        customer.setSql(
            "INSERT INTO Customer (CustomerID, CustomerNo, CustomerName, CurrencyID) "
            "VALUES (:Id, :No, :Name, 1)");
        balance.setSql("INSERT INTO CBalance (CustomerID, Balance) VALUES (:Id, :Balance)");
        for (int c = 1; c <= kCustomers; ++c) {
            customer.setParam("Id", c);
            customer.setParam("No", QString::number(c));
            customer.setParam("Name", QString("Customer %1").arg(c));
            customer.execSql();
            balance.setParam("Id", c);
            // Large enough to stay positive: in the full run a customer has 100 payments of 300,
            // which take 30,000 off.
            balance.setParam("Balance", money(1'000'000));
            balance.execSql();
        }
        // :Amount fills both InvoiceAmount and Owing, so an invoice starts with all of its 100
        // still owing.
        invoice.setSql(
            "INSERT INTO ARInv (ARInvoiceID, CustomerID, InvoiceNo, InvoiceAmount, PaidAmount, "
            "DiscTakenAmount, WriteOffAmount, Owing, Posted) VALUES (:Id, :Customer, :No, :Amount, 0, 0, "
            "0, :Amount, true)");
        payment.setSql(
            "INSERT INTO ARPmt (PaymentID, ChequeNo, CustomerID, BankID, GLYear, GLPeriod, PaymentDate, "
            "ChequeAmount, Posted, Reconciled, PaidBy) VALUES (:Id, :No, :Customer, 1, 2025, :Period, "
            ":Date, :Amount, false, false, 2)");
        line.setSql(
            "INSERT INTO ARInvPmt (ARInvoiceID, PaymentID, Seq, PaymentAmount, DiscTakenAmount) "
            "VALUES (:Invoice, :Payment, :Seq, :Paid, :Discount)");
        for (int p = 1; p <= payments(); ++p) {
            payment.setParam("Id", p);
            payment.setParam("No", QString::number(100000 + p));
            payment.setParam("Customer", customerOf(p));
            payment.setParam("Period", periodOf(p));
            payment.setParam("Date", dateOf(p));
            payment.setParam("Amount", money(kLinesPerPayment * kPaid));
            payment.execSql();
            for (int seq = 1; seq <= kLinesPerPayment; ++seq) {
                invoice.setParam("Id", invoiceOf(p, seq));
                invoice.setParam("Customer", customerOf(p));
                invoice.setParam("No", QString::number(invoiceOf(p, seq)));
                invoice.setParam("Amount", money(kInvoiceAmount));
                invoice.execSql();
                line.setParam("Invoice", invoiceOf(p, seq));
                line.setParam("Payment", p);
                line.setParam("Seq", seq);
                line.setParam("Paid", money(kPaid));
                line.setParam("Discount", money(kDiscount));
                line.execSql();
            }
        }
        tx.commit();
    }
};

// If acquire() fails the lambda returns -1, which no count of posted payments can equal.
void BM_PostARPayments(benchmark::State& state) {
    bench::timeOnFreshCompany<Company>(state, payments(), "posting failed", [](Company& company) {
        receivables::ARPaymentPosting posting(company.db);
        return posting.acquire() ? posting.postAll() : -1;
    });
}

// The statements are prepared once here and then run again for each row with new values bound, so
// parsing the SQL is not repeated per payment.
struct Statements : bench::SqliteStatements {
    sqlite3_stmt *jv = nullptr, *jvDet = nullptr, *invoice = nullptr, *balance = nullptr;
    explicit Statements(sqlite3* d) : SqliteStatements(d) {
        prepare(&jv,
                "INSERT INTO JV (JVID, GLYear, GLPeriod, JVNumber, Source, TransType, TransDate, "
                "TransDescription, "
                "CustomerID, PaymentID, JVAmount, Posted, AutoReverse, Recurring) "
                "VALUES (?, 2025, ?, ?, 'AR', 'Pmt', ?, ?, ?, ?, ?, 0, 0, 0)");
        prepare(&jvDet, "INSERT INTO JVDet (JVID, Seq, GLAccountID, GLAmount) VALUES (?, ?, ?, ?)");
        prepare(&invoice,
                "UPDATE ARInv SET PaidAmount = ?, DiscTakenAmount = ?, WriteOffAmount = 0, Owing = ? "
                "WHERE ARInvoiceID = ?");
        // The sum is rounded to four decimals in the statement, which drops the small errors of
        // adding doubles.
        prepare(&balance, "UPDATE CBalance SET Balance = ROUND(Balance + ?, 4) WHERE CustomerID = ?");
    }
};

void rawPost(sqlite3* db) {
    Statements s(db);
    // Collects the change per customer, so that CBalance is written once for each of the 200
    // customers and not once per payment. In the quick run a customer has 10 payments, giving a
    // single update of -3,000.
    std::map<int, double> balances;
    // One transaction spans all the writes; without it SQLite would commit after each statement
    // and the disk would dominate the time.
    bench::execSqlite(db, "BEGIN");
    for (int p = 1; p <= payments(); ++p) {
        const std::string date = dateOf(p).toString(Qt::ISODate).toStdString();
        const std::string text = "AR Payment: Cheque " + std::to_string(100000 + p);
        const double applied = kLinesPerPayment * (kPaid + kDiscount);
        sqlite3_bind_int(s.jv, 1, p);
        sqlite3_bind_int(s.jv, 2, periodOf(p));
        sqlite3_bind_int(s.jv, 3, 1000 + p);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on strings
        // that end with this pass of the loop.
        sqlite3_bind_text(s.jv, 4, date.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s.jv, 5, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s.jv, 6, customerOf(p));
        sqlite3_bind_int(s.jv, 7, p);
        sqlite3_bind_double(s.jv, 8, applied);
        s.run(s.jv);
        // The amounts of a journal entry add up to zero: -300 on receivables, 270 on the bank and
        // 30 on discounts.
        const std::pair<int, double> lines[] = {{kReceivable, -applied},
                                                {kBankAccount, kLinesPerPayment * kPaid},
                                                {kDiscountAccount, kLinesPerPayment * kDiscount}};
        // The 3 counts the journal lines above, one per account, and is independent of
        // kLinesPerPayment, which merely has the same value. seq starts at 1 in the table, hence
        // the - 1 for the array.
        for (int seq = 1; seq <= 3; ++seq) {
            s.jvLine(s.jvDet, p, seq, lines[seq - 1].first, lines[seq - 1].second);
        }
        for (int seq = 1; seq <= kLinesPerPayment; ++seq) {
            sqlite3_bind_double(s.invoice, 1, kPaid);
            sqlite3_bind_double(s.invoice, 2, kDiscount);
            // Comes to 100 - 90 - 10 = 0, an invoice with nothing left owing.
            sqlite3_bind_double(s.invoice, 3, kInvoiceAmount - kPaid - kDiscount);
            sqlite3_bind_int(s.invoice, 4, invoiceOf(p, seq));
            s.run(s.invoice);
        }
        balances[customerOf(p)] -= applied;
    }
    // Runs after the last payment, when the sums are complete, but before the COMMIT, so that
    // balances and journal lines are stored together.
    for (const auto& [customer, change] : balances) {
        sqlite3_bind_double(s.balance, 1, change);
        sqlite3_bind_int(s.balance, 2, customer);
        s.run(s.balance);
    }
    bench::execSqlite(db, "COMMIT");
}

void BM_RawARPaymentWrites(benchmark::State& state) {
    bench::timeRawWrites<Company>(state, payments(), rawPost, engine::sqlite::registerUnicodeFunctions);
}

}  // namespace

// Posting uses up the unposted payments, so a run is a single iteration, and repetitions supply
// the further samples.
BENCHMARK(BM_PostARPayments)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::kRepeats);
BENCHMARK(BM_RawARPaymentWrites)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::kRepeats);

int main(int argc, char** argv) {
    // Iterations(1) adds "/iterations:1" to the reported names, so the names given here have to
    // change along with the registrations above.
    return bench::runComparisons(argc, argv,
                                 {{"AR payment posting", "BM_PostARPayments/iterations:1" + bench::kRepeated,
                                   "BM_RawARPaymentWrites/iterations:1" + bench::kRepeated, 0.30}});
}
