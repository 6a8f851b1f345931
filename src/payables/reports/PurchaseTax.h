// Which ledger lines of a purchase invoice are its tax, by the user's
// country: the account name holds one of the country's tax words, with upper
// and lower case as written.
#pragma once

#include <QString>
#include <QStringList>

namespace vorlix::payables {

// Canada "GST", "HST"; Australia and New Zealand "GST"; United Kingdom and
// South Africa "VAT"; any other "GST", "VAT", "IVA".
QStringList taxWords(const QString& country);
// The register's tax column: "GST/HST", "GST", "VAT" or "IVA".
QString taxHeading(const QString& country);
bool isTaxAccount(const QString& accountName, const QString& country);

}  // namespace vorlix::payables
