// A temporary company with helpers that write accounts, ledger totals and a
// statement's lines, ranges and links in a line each, for the statement tests.
#pragma once

#include "engine/Currency.h"
#include "engine/Table.h"
#include "ledger_reports/statements/StatementDefinition.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <ostream>

namespace vorlix::engine {
// Gives the statement tests a fresh temporary company and short helpers that turn one call into
// one stored row. Each helper puts its arguments in the column order of its table and passes them
// to append(), which opens the table just for that row. The statement number comes last and
// defaults to 0, so tests of a single statement can leave it out. dump() goes the other way and
// turns a stored statement into text for comparing. The print functions let a failed comparison
// show amounts and texts in readable form.
inline void PrintTo(const Currency& c, std::ostream* os) {
    *os << c.toPlainString().toStdString();
}
}  // namespace vorlix::engine

// Stands outside the namespaces because GoogleTest finds it through the namespace of its argument,
// and QString is global.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace vorlix::ledger_reports::test {

inline engine::Currency money(double amount) {
    return engine::Currency::fromDouble(amount);
}

struct SubAccounts {
    // Not explicit, so a call can pass {5} for the first list only, or {} for no restriction.
    SubAccounts(QVariant sub1 = {}, QVariant sub2 = {}, QVariant sub3 = {})
        : sub1(sub1), sub2(sub2), sub3(sub3) {}
    QVariant sub1, sub2, sub3;  // null: none
};

class StatementTest : public ::testing::Test {
  protected:
    explicit StatementTest(engine::Backend backend = engine::Backend::SQLite) : company_(backend) {}

    engine::Database& db() { return company_.db(); }
    vorlix::test::TestCompany& company() { return company_; }

    void account(int id, const QString& number, const QString& name = {}, int type = 1) {
        // Without a name, number "15" becomes "Account 15".
        append("GLAccnt", {id, number, name.isEmpty() ? "Account " + number : name, QVariant(), type});
    }
    // One ledger row: opening balance, then the amounts of periods 1, 2, ...
    void actual(int accountID, int year, std::initializer_list<double> amounts,
                const SubAccounts& subs = {}) {
        totals("GLActual", "A", accountID, year, amounts, subs);
    }
    void budget(int accountID, int year, std::initializer_list<double> amounts,
                const SubAccounts& subs = {}) {
        totals("GLBudget", "B", accountID, year, amounts, subs);
    }
    void subAccount(int list, int id, const QString& number, const QString& name) {
        append(QString("GLAcSub%1").arg(list), {id, number, name});
    }
    void line(int seq, int lineNo, const QString& heading, const QString& type, int stmt = 0) {
        append("FStmtLin", {stmt, seq, lineNo, heading, type});
    }
    void range(int seq, const QString& from, const QString& to = {}, const SubAccounts& subs = {},
               int stmt = 0) {
        // An empty To is stored as null, which makes the range cover the From account alone.
        append("FStmtLAc",
               {stmt, seq, from, to.isEmpty() ? QVariant() : QVariant(to), subs.sub1, subs.sub2, subs.sub3});
    }
    void link(int seq, int totalSeq, int stmt = 0) { append("FStmtLTo", {stmt, seq, totalSeq}); }

    // Everything of statement `stmt` in one comparable text.
    QString dump(int stmt = 0) {
        const StatementDefinition s = readStatement(db(), stmt);
        QString text;
        for (const StatementLine& line : s.lines)
            text += QString("L%1/%2/%3/%4;").arg(line.seq).arg(line.lineNo).arg(line.heading, line.lineType);
        for (const auto& [seq, ranges] : s.ranges)
            for (const AccountRange& r : ranges)
                text += QString("R%1/%2/%3/%4/%5/%6;")
                            .arg(seq)
                            .arg(r.accountFrom, r.accountTo)
                            .arg(r.subAccountIDs[0])
                            .arg(r.subAccountIDs[1])
                            .arg(r.subAccountIDs[2]);
        for (const auto& [total, seqs] : s.linkedLines)
            for (int seq : seqs)
                text += QString("T%1>%2;").arg(seq).arg(total);
        return text;
    }
    ui::ScriptedDialogs& dialogs() { return company_.dialogs(); }

    void append(const QString& table, const QVariantList& values) {
        // The table is closed again when the call returns, so no helper keeps it open while the
        // code under test runs.
        engine::Table t(db(), table);
        t.open();
        t.appendRecord(values);
    }

  private:
    void totals(const QString& table, const char* kind, int accountID, int year,
                std::initializer_list<double> amounts, const SubAccounts& subs) {
        QVariantList values{accountID, subs.sub1, subs.sub2, subs.sub3, year, kind};
        for (double amount : amounts)
            values << amount;
        // A row has 19 fields: six that identify it, the opening balance and 12 periods. Amounts
        // {0, 100} fill eight of them and the other 11 become zero.
        while (values.size() < 19)
            values << 0.0;
        append(table, values);
    }

    // GoogleTest creates a new fixture object for each test, so no rows carry over from one to the
    // next.
    vorlix::test::TestCompany company_;
};

}  // namespace vorlix::ledger_reports::test
