// The four lists of the chart of accounts: the main accounts (GLAccnt) and the
// three independent sub-account lists (GLAcSub1..GLAcSub3). Sub-account list n
// is list number n; the main accounts are list 0.
#pragma once

#include <QString>

namespace vorlix::ledger {

struct ChartList {
    int number = 0;  // 0 main accounts, 1..3 sub-account lists

    bool isMain() const { return number == 0; }
    QString tableName() const { return isMain() ? QStringLiteral("GLAccnt") : QStringLiteral("GLAcSub%1").arg(number); }
    QString idField() const { return isMain() ? QStringLiteral("GLAccountID") : QStringLiteral("SubAccountID"); }
    QString numberField() const { return isMain() ? QStringLiteral("GLAccount") : QStringLiteral("SubAccount"); }
    QString nameField() const { return isMain() ? QStringLiteral("AccountName") : QStringLiteral("SubAccountName"); }
    QString nameIndex() const { return isMain() ? QStringLiteral("AccountName1") : QStringLiteral("SubAccountName1"); }
    // The column of a GLAccountKey that refers to this list.
    QString keyColumn() const {
        return isMain() ? QStringLiteral("GLAccountID") : QStringLiteral("SubAccount%1ID").arg(number);
    }
};

}  // namespace vorlix::ledger
