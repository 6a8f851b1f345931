/*
 * Turns filter choices into condition texts for the customer, vendor and document lists, each
 * condition in its own parentheses so that it can be joined to others.
 */
#include "shell/lists/ListFilterText.h"

namespace vorlix::shell {

QString idFilterPart(const char* field, qint64 id) {
    if (id <= 0)
        return {};
    return QStringLiteral("(%1 = %2)").arg(QLatin1String(field)).arg(id);
}

QString countryFilterPart(const QString& country) {
    if (country.isEmpty())
        return {};
    QString pattern = country;
    if (pattern.startsWith('*'))
        pattern[0] = '%';
    if (pattern.endsWith('*'))
        pattern[pattern.size() - 1] = '%';
    // At most three inner stars are replaced: "a*b*c*d*e" becomes "a%b%c%d*e", and the steps below
    // make it "A%B%C%D*E%".
    for (int replaced = 0, at = pattern.indexOf('*'); replaced < 3 && at >= 0;
         ++replaced, at = pattern.indexOf('*'))
        pattern[at] = '%';
    if (!pattern.endsWith('%'))
        pattern += '%';
    // Doubling the quote keeps it inside the SQL literal: "d'i" ends up as 'D''I%'.
    pattern = pattern.toUpper().replace('\'', "''");
    return "(UPPER(Country) LIKE '" + pattern + "')";
}

// Unlike idFilterPart, an id of 0 still gives a condition, "(CustomerID = 0)", rather than an
// empty text that would let every row through.
QString documentsFilter(const char* idField, qint64 id, bool outstandingOnly,
                        const QString& outstandingPart) {
    const QString owner = QStringLiteral("(%1 = %2)").arg(QLatin1String(idField)).arg(id);
    return outstandingOnly ? owner + " AND " + outstandingPart : owner;
}

}  // namespace vorlix::shell
