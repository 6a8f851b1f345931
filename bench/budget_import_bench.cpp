// The budget import against raw SQLite inserts of the same GLBudget rows in
// one transaction: ours reads a file of 20,000 budget lines (2,000 with
// VORLIX_BENCH_QUICK) in the export layout (the lines kept in memory, the
// staging table held as the guard against a second import), resolves the
// account and sub-account numbers and writes every line, so it may take up to
// three times as long.
#include "BenchSupport.h"
#include "FreshCompany.h"
#include "RawSqlite.h"

#include "engine/Database.h"
#include "engine/Table.h"
#include "ledger/budget/GLBudgetImport.h"
#include "shell/CompanyTables.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

using namespace vorlix;

namespace {

constexpr int kAccounts = 1000;
constexpr int kYear = 2024;
int budgetLines() {
    return bench::quick() ? 2'000 : 20'000;
}

// Line i: one of the accounts, without a sub-account or with one of 19, so that every line is a new budget.
struct Line {
    int account;     // GLAccountID, number 10000 + id
    int subAccount;  // SubAccountID (number "S" + id), 0: none
    double amounts[13];
};
Line line(int i) {
    Line l{1 + i % kAccounts, (i / kAccounts) % 20, {}};
    for (int a = 0; a < 13; ++a)
        l.amounts[a] = a == 0 ? 0 : (i % 500) * 10 + a * 0.25;
    return l;
}

// One file of budget lines shared by the runs, as the budget export writes it.
const QString& budgetFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath("budget.csv");
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(
            "GLAccount,Sub1,Sub2,Sub3,AccountName,Sub1Name,Sub2Name,Sub3Name,AccountType,GLYear,OpeningBal,"
            "Period1,Period2,Period3,Period4,Period5,Period6,Period7,Period8,Period9,Period10,Period11,"
            "Period12,"
            "Total Change\r\n");
        for (int i = 0; i < budgetLines(); ++i) {
            const Line l = line(i);
            QStringList fields{QStringLiteral("\"%1\"").arg(10000 + l.account),
                               l.subAccount ? QStringLiteral("\"S%1\"").arg(l.subAccount) : QString(),
                               {},
                               {},
                               QStringLiteral("\"Account %1\"").arg(l.account),
                               {},
                               {},
                               {},
                               "Expense",
                               QString::number(kYear)};
            for (double a : l.amounts)
                fields << QString::number(a);
            fields << QString();
            f.write((fields.join(',') + "\r\n").toUtf8());
        }
        return p;
    }();
    return path;
}

// A fresh company with the chart and an empty GLBudget.
struct BenchCompany : bench::EmptyCompany {
    BenchCompany() {
        shell::CompanyTables tables(db);
        tables.CreateTableGLAccnt();
        tables.CreateTableGLAcSub1();
        tables.CreateTableGLAcSub2();
        tables.CreateTableGLAcSub3();
        tables.CreateTableGLBudget();
        engine::Table accounts(db, "GLAccnt"), subs(db, "GLAcSub1");
        accounts.open();
        subs.open();
        for (int id = 1; id <= kAccounts; ++id)
            accounts.appendRecord(
                {id, QString::number(10000 + id), QStringLiteral("Account %1").arg(id), {}, 4, false, false});
        for (int id = 1; id < 20; ++id)
            subs.appendRecord({id, QStringLiteral("S%1").arg(id), QStringLiteral("Sub %1").arg(id), false});
    }
};

void BM_BudgetImport(benchmark::State& state) {
    const QString& path = budgetFile();
    bench::timeOnFreshCompany<BenchCompany>(state, budgetLines(), "not every line was imported", [&](BenchCompany& company) { return ledger::GLBudgetImport(company.db).run(path); });
}

void rawInsert(sqlite3* db) {
    bench::insertRows(db,
                      "INSERT INTO GLBudget (GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLYear, "
                      "ActualBudget, OpeningBal, Amount1, Amount2, Amount3, Amount4, Amount5, Amount6, "
                      "Amount7, Amount8, Amount9, Amount10, Amount11, Amount12) "
                      "VALUES (?,?,NULL,NULL,?,'B',?,?,?,?,?,?,?,?,?,?,?,?,?)",
                      budgetLines(), [](sqlite3_stmt* insert, qint64 i) {
                          const Line l = line(int(i));
                          sqlite3_bind_int(insert, 1, l.account);
                          l.subAccount ? sqlite3_bind_int(insert, 2, l.subAccount) : sqlite3_bind_null(insert, 2);
                          sqlite3_bind_int(insert, 3, kYear);
                          for (int a = 0; a < 13; ++a)
                              sqlite3_bind_double(insert, 4 + a, l.amounts[a]);
                      });
}

void BM_RawBudgetInserts(benchmark::State& state) {
    bench::timeRawWrites<BenchCompany>(state, budgetLines(), rawInsert);
}

BENCHMARK(BM_BudgetImport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);
BENCHMARK(BM_RawBudgetInserts)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::kWarmUpSeconds);

}  // namespace

int main(int argc, char** argv) {
    return bench::runComparisons(
        argc, argv,
        {{"budget-import", "BM_BudgetImport" + bench::kWarmedUp, "BM_RawBudgetInserts" + bench::kWarmedUp, 0.33}});
}
