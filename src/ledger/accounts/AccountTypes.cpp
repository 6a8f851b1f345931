#include "ledger/accounts/AccountTypes.h"

#include "ui/language/Translate.h"

namespace vorlix::ledger {

QStringList accountTypeNames() {
    return {_("Asset"), _("Liability"), _("Revenue"), _("Expense"), _("Equity")};
}

QString accountTypeName(int type) {
    if (type < Asset || type > Equity)
        return {};
    return accountTypeNames().at(type - 1);
}

}  // namespace vorlix::ledger
