// The condition texts of the GL totals and budget filters: see GLInquiry.h.
#include "ledger/inquiry/GLInquiry.h"

#include <QStringList>

namespace vorlix::ledger {

QString accountTypeCondition(int choice) {
    switch (choice) {
    case TypeAsset:
    case TypeLiability:
    case TypeRevenue:
    case TypeExpense:
    // The enum starts at 0 and the column's codes at 1: TypeLiability is 1 and gives "(AccountType
    // = 2)".
    case TypeEquity: return QString("(AccountType = %1)").arg(choice + 1);
    case TypeAssetOrLiability: return "((AccountType = 1) OR (AccountType = 2))";
    case TypeRevenueOrExpense: return "((AccountType = 3) OR (AccountType = 4))";
    // An empty text tells criteriaConditionLine to leave the type out.
    default: return {};
    }
}

// Ids count as set only above 0, the same test that criteriaConditionLine makes; keep the two in
// step.
bool GLAccountCriteria::any() const {
    return accountType != NoAccountType || year.has_value() || account.id > 0 || subAccount1Id > 0 ||
           subAccount2Id > 0 || subAccount3Id > 0;
}

QString criteriaConditionLine(const GLAccountCriteria& criteria) {
    QStringList parts;
    if (const QString type = accountTypeCondition(criteria.accountType); !type.isEmpty())
        parts << type;
    if (criteria.year)
        parts << QString("(GLYear = %1)").arg(*criteria.year);
    if (criteria.account.id > 0)
        parts << QString("(G.GLAccountID = %1)").arg(criteria.account.id);
    const qint64 subs[] = {criteria.subAccount1Id, criteria.subAccount2Id, criteria.subAccount3Id};
    // Columns are numbered from 1: id 7 at index 1 gives "(SubAccount2ID = 7)".
    for (int level = 0; level < 3; ++level)
        if (subs[level] > 0)
            parts << QString("(SubAccount%1ID = %2)").arg(level + 1).arg(subs[level]);
    // Year 2020 with account 5 gives "WHERE (GLYear = 2020) AND (G.GLAccountID = 5)"; the query
    // must name its account table G.
    return parts.isEmpty() ? QString() : "WHERE " + parts.join(" AND ");
}

}  // namespace vorlix::ledger
