// A small chart of accounts and ledger totals for the year-end tests, on
// either backend: helpers that write accounts, totals rows and unposted
// documents, on top of the posting fixture's renderings of the ledger tables.
#pragma once

#include "engine/Currency.h"
#include "ledger/yearend/YearEndClose.h"
#include "posting_fixture.h"

#include <utility>

namespace vorlix::test {

constexpr int kClosingYear = 2024;

class YearEndFixture : public PostingTest {
  protected:
    enum AccountType { Asset = 1, Liability = 2, Revenue = 3, Expense = 4, Equity = 5 };

    void account(int id, AccountType type, bool retainedEarnings = false) {
        engine::Table t(db(), "GLAccnt");
        t.open();
        t.appendRecord({id, QString::number(id), QString("Account %1").arg(id), QVariant(), int(type),
                        retainedEarnings, false});
    }
    // Assets 1000, liabilities 2000, equity 3000, retained earnings 3900, revenue 4000, expenses 5000.
    void chart() {
        account(1000, Asset);
        account(2000, Liability);
        account(3000, Equity);
        account(3900, Equity, true);
        account(4000, Revenue);
        account(5000, Expense);
    }
    // A totals row; `opening` Null leaves OpeningBal empty, `amounts` are (period, amount) pairs.
    void totals(int account, const QVariant& sub1, int year, const QVariant& opening,
                std::initializer_list<std::pair<int, double>> amounts = {}) {
        QVariantList values{account, sub1, QVariant(), QVariant(), year, "A", money(opening)};
        for (int p = 1; p <= 12; ++p)
            values << QVariant();
        for (const auto& [period, amount] : amounts)
            values[6 + period] = money(amount);
        engine::Table t(db(), "GLActual");
        t.open();
        t.appendRecord(values);
    }
    // A document of `table` keyed `id` in `idField` with Posted and GLYear; the
    // table's unique document number `numberField` (when it has one) is `id` too.
    void document(const QString& table, const QString& idField, const QString& numberField, int id,
                  bool posted, int year) {
        engine::Query q(db());
        const QString number = numberField.isEmpty() ? QString() : ", " + numberField;
        q.sql = {QString("INSERT INTO %1 (%2, Posted, GLYear%3)").arg(table, idField, number),
                 QString("VALUES (:Id, :Posted, :GLYear%1)").arg(numberField.isEmpty() ? "" : ", :Number")};
        q.setParam("Id", id);
        q.setParam("Posted", posted);
        q.setParam("GLYear", year);
        q.setParam("Number", QString::number(id));
        q.execSql();
    }

    // Runs the year end of kClosingYear as the dialog's OK does.
    bool runYearEnd(const ledger::YearEndClose::Progress& progress = {}) {
        return ledger::YearEndClose(db(), kClosingYear).run({}, progress);
    }
    // The refusal's message, empty when the year end was not refused.
    QString refusal() {
        try {
            runYearEnd();
        } catch (const ledger::YearEndRefused& e) {
            return QString::fromStdString(e.what());
        }
        return {};
    }
    // Another workstation can take the whole-table lock on GL Actual.
    bool glActualLockFree() {
        engine::Table other(company.server().openAnother(), "GLActual.DAT");
        other.open();
        try {
            other.lockTable();
        } catch (const engine::EngineError&) {
            return false;
        }
        other.unlockTable();
        return true;
    }

    static QVariant money(const QVariant& amount) {
        return amount.isNull() ? QVariant()
                               : QVariant::fromValue(engine::Currency::fromDouble(amount.toDouble()));
    }
};

}  // namespace vorlix::test
