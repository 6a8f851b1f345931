// A test company on either backend with the lookup data module installed, two
// ledger accounts (1 "1000", 2 "4000"), one customer (1, "Acme Ltd.") and
// helpers for rows that name a tax, a salesman or a customer type.
#pragma once

#include "engine/Query.h"
#include "engine/Table.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace vorlix::test {

class ReceivablesTest : public ::testing::TestWithParam<engine::Backend> {
  protected:
    ReceivablesTest() : company(GetParam()), lookUps(company.db()) {
        shell::dmLookUps = &lookUps;
        for (auto [id, number] : {std::pair{1, "1000"}, std::pair{2, "4000"}})
            insert("GLAccnt", {{"GLAccountID", id},
                               {"GLAccount", number},
                               {"AccountName", QString("Account ") + number},
                               {"AccountType", 1}});
        insert("Customer", {{"CustomerID", 1}, {"CustomerNo", "1"}, {"CustomerName", "Acme Ltd."}});
    }
    ~ReceivablesTest() override { shell::dmLookUps = nullptr; }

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
    void addTax(qint64 id, const QString& name, const QString& code = "G") {
        insert("Tax", {{"TaxID", id},
                       {"TaxName", name},
                       {"Rate", 7.0},
                       {"TaxCode", code},
                       {"TaxDescription", name},
                       {"TaxGLAccountID", 1}});
    }
    qint64 count(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.open();
        return q.field(0).asInteger();
    }

    TestCompany company;
    shell::TdmLookUps lookUps;
};

}  // namespace vorlix::test
