// The base of the subsystems' fixtures: a test company on either backend with
// the lookup data module installed, the helpers that write the rows their
// windows and rules read (any table, ledger accounts, currencies), and those
// that read back what was written (a count, rows as text, a numbering row).
#pragma once

#include "engine/Query.h"
#include "engine/Table.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

namespace vorlix::test {

// A numbering table ("ItemCtl") with its number and id counters.
struct CounterRow {
    const char* table;
    const char* numberField;
    const char* idField;
};

// The restarts item and vendor numbering share: the counters as stored, and
// the number and id then taken. A number outside 1001..9999999 starts again at
// 1001; an id counter at 0 starts at 10000.
struct NumberingCase {
    qint64 nextNo, nextId;
    const char* number;
    qint64 id;
};
inline constexpr NumberingCase kNumberingCases[] = {
    {1500, 12000, "1500", 12000},
    {1000, 12000, "1001", 12000},
    {10'000'001, 12000, "1001", 12000},
    {10'000'000, 0, "10000000", 10000},
};

class LookUpsCompanyTest : public ::testing::TestWithParam<engine::Backend> {
  protected:
    LookUpsCompanyTest() : company(GetParam()), lookUps(company.db()) { shell::dmLookUps = &lookUps; }
    ~LookUpsCompanyTest() override { shell::dmLookUps = nullptr; }

    engine::Database& db() { return company.db(); }

    using Values = std::initializer_list<std::pair<const char*, QVariant>>;
    void insert(const QString& table, Values values) {
        engine::Table t(db(), table);
        t.open();
        t.insert();
        for (const auto& [field, value] : values)
            t.fieldByName(field).setValue(value);
        t.post();
    }
    // Balance-sheet accounts "Account <number>" under the ids given.
    void addAccounts(std::initializer_list<std::pair<int, const char*>> accounts) {
        for (auto [id, number] : accounts)
            insert("GLAccnt", {{"GLAccountID", id},
                               {"GLAccount", number},
                               {"AccountName", QString("Account ") + number},
                               {"AccountType", 1}});
    }
    // A currency whose four ledger accounts are account 1.
    void addCurrency(qint64 id, const QString& name) {
        insert("Currency", {{"CurrencyID", id},
                            {"CurrencyName", name},
                            {"APGLAccountID", 1},
                            {"APDiscGLAccountID", 1},
                            {"ARGLAccountID", 1},
                            {"ARDiscGLAccountID", 1}});
    }
    // The first column of the first row of `sql`.
    qint64 count(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.open();
        return q.field(0).asInteger();
    }
    // Each row of `sql`, its values joined by blanks ("-" for Null).
    QStringList rows(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QStringList values;
            for (int i = 0; i < q.fieldCount(); ++i)
                values << (q.field(i).isNull() ? QString("-") : q.field(i).asString());
            out << values.join(' ');
        }
        return out;
    }
    // The rows of `sql` in one text, "; " between rows.
    std::string rowsOf(const QString& sql) { return rows(sql).join("; ").toStdString(); }
    // The number and id counters of the numbering table's one row.
    std::pair<qint64, qint64> numberingCounters(const CounterRow& row) {
        engine::Table t(db(), row.table);
        t.open();
        EXPECT_EQ(t.recordCount(), 1);
        return {t.fieldByName(row.numberField).asInteger(), t.fieldByName(row.idField).asInteger()};
    }
    // Makes the numbering table's one row hold these counters.
    void setNumbering(const CounterRow& row, const QVariant& nextNo, const QVariant& nextId) {
        engine::Query del(db());
        del.setSql(QString("DELETE FROM ") + row.table);
        del.execSql();
        insert(row.table, {{row.numberField, nextNo}, {row.idField, nextId}});
    }
    // The company row, named "Test Ltd".
    engine::Table& addCompanyRow() {
        engine::Table& record = company.context().tblCompany();
        record.open();
        record.append();
        record.fieldByName("CompanyName").setValue("Test Ltd");
        return record;
    }

    TestCompany company;
    shell::TdmLookUps lookUps;
};

}  // namespace vorlix::test
