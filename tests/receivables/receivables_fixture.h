// A test company on either backend with the lookup data module installed, two
// ledger accounts (1 "1000", 2 "4000"), one customer (1, "Acme Ltd.") and
// helpers for rows that name a tax, a salesman or a customer type.
#pragma once

#include "engine/Query.h"
#include "support/company/LookUpsCompanyTest.h"

namespace vorlix::test {

class ReceivablesTest : public LookUpsCompanyTest {
  protected:
    ReceivablesTest() {
        addAccounts({{1, "1000"}, {2, "4000"}});
        insert("Customer", {{"CustomerID", 1}, {"CustomerNo", "1"}, {"CustomerName", "Acme Ltd."}});
    }

    void addTax(qint64 id, const QString& name, const QString& code = "G") {
        insert("Tax", {{"TaxID", id},
                       {"TaxName", name},
                       {"Rate", 7.0},
                       {"TaxCode", code},
                       {"TaxDescription", name},
                       {"TaxGLAccountID", 1}});
    }

};

}  // namespace vorlix::test
