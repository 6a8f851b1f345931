/*
 * Decides whether a bank's currency is locked by counting the payable and then the receivable
 * payments that name it; the first table with rows decides the message.
 */
#include "banks/BankRules.h"

#include "engine/Query.h"
#include "ui/language/Translate.h"

namespace vorlix::banks {

namespace {

bool hasRows(engine::Database& db, const QString& table, qint64 bankId) {
    engine::Query q(db);
    // A table name cannot be a parameter, so it is joined in; the callers pass fixed names. COUNT
    // returns a row even for no match, so no empty check is needed.
    q.sql = QStringList{"SELECT COUNT(*) AS Found FROM " + table, "WHERE BankID = :BankID"};
    q.setParam("BankID", bankId);
    q.open();
    return q.fieldByName("Found").asInteger() > 0;
}

}  // namespace

std::optional<QString> currencyChangeRefusal(engine::Database& db, qint64 bankId) {
    const QString head = _("Currency cannot be changed... ") + "\n";
    if (hasRows(db, "APCheq", bankId))
        return head + _("AP payment(s) already exist");
    if (hasRows(db, "ARPmt", bankId))
        return head + QString::fromUtf8("Existen pago(s) AR");  // shown as it stands in every language
    return std::nullopt;
}

}  // namespace vorlix::banks
