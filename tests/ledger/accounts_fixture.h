// A test company on either backend with helpers that write chart rows and the
// rows that refer to them.
#pragma once

#include "engine/Query.h"
#include "engine/Table.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>

namespace vorlix::test {

// Gives each test a new company on the backend named by the test parameter, with helpers that
// append rows and count them. Each helper opens its own table or query on the shared database, so
// nothing stays open between calls. Rows are appended directly, without the checks made by the
// windows, which lets a test set ids and states as it needs them. A suite derives from this class
// and runs on both backends through the macro at the end.
class AccountsTest : public ::testing::TestWithParam<engine::Backend> {
protected:
    AccountsTest() : company(GetParam()) {}

    engine::Database& db() { return company.db(); }

    void addAccount(qint64 id, const QString& number, const QString& name, int type = 1) {
        engine::Table t(db(), "GLAccnt");
        t.open();
        t.appendRecord({id, number, name, QVariant(), type, false, false});
    }
    // The list number becomes part of the table name: 2 writes to GLAcSub2.
    void addSubAccount(int list, qint64 id, const QString& number, const QString& name) {
        engine::Table t(db(), QStringLiteral("GLAcSub%1").arg(list));
        t.open();
        t.appendRecord({id, number, name, false});
    }
    // A GLActual (or GLBudget) row of account `id` whose twelve amounts are `amounts`.
    void addTotals(const QString& table, qint64 id, QVariant sub1, int year, const QList<double>& amounts) {
        engine::Table t(db(), table);
        t.open();
        // Seven values come before the amounts, so the first amount lands in Amount1. Callers may
        // pass fewer than twelve amounts.
        QVariantList row{id, sub1, QVariant(), QVariant(), year, table == "GLActual" ? "A" : "B", QVariant()};
        for (double a : amounts)
            row << QVariant::fromValue(engine::Currency::fromDouble(a));
        t.appendRecord(row);
    }
    // Reads the first field of the first row, so the statement should be one that returns a
    // number, such as SELECT COUNT(*).
    qint64 count(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.open();
        return q.field(0).asInteger();
    }

    TestCompany company;
};

// The result becomes part of the test name, where GoogleTest accepts no spaces or punctuation.
inline std::string backendName(const ::testing::TestParamInfo<engine::Backend>& info) {
    return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
}

}  // namespace vorlix::test

// Put this once after the tests of a suite. The names are fully qualified, so it also works inside
// another namespace.
#define VORLIX_ACCOUNTS_BACKENDS(Suite)                                                                       \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                                 \
                             ::testing::Values(vorlix::engine::Backend::SQLite, vorlix::engine::Backend::PostgreSQL), \
                             vorlix::test::backendName)
