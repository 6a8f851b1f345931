// A test company on either backend with the lookup data module installed, one
// currency (1, "Dollar"), a second one (2, "Euro") and two ledger accounts
// (1 "1000", 2 "1010"), and helpers for the rows that name a bank.
#pragma once

#include "engine/Table.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace vorlix::test {

class BankTest : public ::testing::TestWithParam<engine::Backend> {
  protected:
    BankTest() : company(GetParam()), lookUps(company.db()) {
        shell::dmLookUps = &lookUps;
        for (auto [id, number] : {std::pair{1, "1000"}, std::pair{2, "1010"}})
            insert("GLAccnt", {{"GLAccountID", id},
                               {"GLAccount", number},
                               {"AccountName", QString("Account ") + number},
                               {"AccountType", 1}});
        addCurrency(1, "Dollar");
        addCurrency(2, "Euro");
    }
    ~BankTest() override { shell::dmLookUps = nullptr; }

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
    void addCurrency(qint64 id, const QString& name) {
        insert("Currency", {{"CurrencyID", id},
                            {"CurrencyName", name},
                            {"APGLAccountID", 1},
                            {"APDiscGLAccountID", 1},
                            {"ARGLAccountID", 1},
                            {"ARDiscGLAccountID", 1}});
    }
    void addBank(qint64 id, const QString& name, qint64 currencyId = 1) {
        insert("Bank", {{"BankID", id}, {"BankName", name}, {"BankGLAccountID", 1}, {"CurrencyID", currencyId}});
    }
    // A row of "APCheq", "ARPmt" or "ARInv" naming bank `bankId`.
    void addUse(const QString& table, qint64 bankId) {
        if (table == "APCheq")
            insert(table, {{"ChequeID", 1}, {"BankID", bankId}});
        else if (table == "ARPmt")
            insert(table, {{"PaymentID", 1}, {"BankID", bankId}});
        else
            insert(table, {{"ARInvoiceID", 1}, {"POSPmtBankID", bankId}});
    }

    TestCompany company;
    shell::TdmLookUps lookUps;
};

}  // namespace vorlix::test
