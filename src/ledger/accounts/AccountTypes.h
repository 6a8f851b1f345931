// The five ledger account types (GLAccountType): their codes 1..5 and the
// names the lists, pickers and reports show for them.
#pragma once

#include <QString>
#include <QStringList>

namespace vorlix::ledger {

enum AccountType { Asset = 1, Liability = 2, Revenue = 3, Expense = 4, Equity = 5 };

// "Asset", "Liability", "Revenue", "Expense", "Equity", translated, in code order.
QStringList accountTypeNames();
// The translated name of type 1..5; empty for any other value.
QString accountTypeName(int type);

}  // namespace vorlix::ledger
