#include "ledger/accounts/AccountTypes.h"

#include "ui/language/Translate.h"

namespace vorlix::ledger {

QStringList accountTypeNames() {
    // "Revenue" also heads a statement's revenue lines, a plural in Spanish.
    return {_("Asset"), _("Liability"), C_("account type", "Revenue"), _("Expense"), _("Equity")};
}

QString accountTypeName(int type) {
    if (type < Asset || type > Equity)
        return {};
    return accountTypeNames().at(type - 1);
}

}  // namespace vorlix::ledger
