// A test company on either backend with the lookup data module installed, one
// currency (1, "Dollar"), a second one (2, "Euro") and two ledger accounts
// (1 "1000", 2 "1010"), and helpers for the rows that name a bank.
#pragma once

#include "support/company/LookUpsCompanyTest.h"

namespace vorlix::test {

class BankTest : public LookUpsCompanyTest {
  protected:
    BankTest() {
        addAccounts({{1, "1000"}, {2, "1010"}});
        addCurrency(1, "Dollar");
        addCurrency(2, "Euro");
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

};

}  // namespace vorlix::test
