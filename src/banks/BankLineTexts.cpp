/*
 * Turns the raw fields of a posted ledger line into the texts the bank windows show. The date and
 * payment texts need no database; PartyNames reads it and keeps each answer for as long as the
 * object lives.
 */
#include "banks/BankLineTexts.h"

#include "engine/DisplayFormat.h"
#include "engine/Query.h"
#include "ui/language/Translate.h"

namespace vorlix::banks {

bool monthFirst(const QString& shortDateFormat) {
    return shortDateFormat.left(1).toUpper() == "M";
}

QString bankDateText(const QDate& date, bool monthFirst) {
    // Month names of the program's language whatever the desktop's, as the dates of its lists.
    return engine::formatDate(date, monthFirst ? "MMM d, yyyy" : "dd MMM yyyy");
}

QString paymentDepositText(const QString& source, const QString& description) {
    // The prefix is 10 characters long, so "AP Cheque 1042" gives "1042".
    if (source == "AP")
        return description.startsWith("AP Cheque ") ? description.mid(10, 10) : description.mid(12, 25);
    if (source == "AR")
        return _("Deposit");
    return {};
}

std::optional<QString> PartyNames::of(const QString& source, const QVariant& vendorId,
                                      const QVariant& customerId) {
    if (source == "AP")
        return read("Vendor", "Vendor", vendorId);
    if (source == "AR")
        return read("Customer", "Customer", customerId);
    return std::nullopt;
}

std::optional<QString> PartyNames::read(const char* table, const char* key, const QVariant& id) {
    if (id.isNull())
        return std::nullopt;
    // The table name keeps vendor 12 and customer 12 apart, as "Vendor12" and "Customer12".
    const QString cacheKey = QString(table) + id.toString();
    if (const auto known = known_.constFind(cacheKey); known != known_.cend())
        return *known;
    engine::Query q(db_);
    q.setSql(QString("SELECT %1Name, %1No FROM %2 WHERE %1ID = :ID").arg(key, table));
    q.setParam("ID", id);
    q.open();
    std::optional<QString> text;
    if (!q.isEmpty())
        text = q.field(0).asString() + " (" + q.field(1).asString() + ")";
    // A party not found is stored too, as nullopt, so its id is not queried again.
    known_.insert(cacheKey, text);
    return text;
}

}  // namespace vorlix::banks
