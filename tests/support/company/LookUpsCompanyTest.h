// The base of the subsystems' fixtures: a test company on either backend with
// the lookup data module installed, and the helpers that write the rows their
// windows and rules read (any table, ledger accounts, currencies).
#pragma once

#include "engine/Table.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace vorlix::test {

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
