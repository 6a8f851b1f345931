/*
 * Decides by country which account names mean tax and how the tax column is headed. Countries are
 * compared exactly, and unlisted ones take the last return.
 */
#include "payables/reports/PurchaseTax.h"

namespace vorlix::payables {

namespace {

bool isOneOf(const QString& country, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (country == QLatin1String(name))
            return true;
    return false;
}

}  // namespace

QStringList taxWords(const QString& country) {
    if (country == "Canada")
        return {"GST", "HST"};
    if (isOneOf(country, {"Australia", "New Zealand"}))
        return {"GST"};
    if (isOneOf(country, {"United Kingdom", "South Africa"}))
        return {"VAT"};
    return {"GST", "VAT", "IVA"};
}

// Tests the same countries as taxWords; a country added to one needs adding to the other.
QString taxHeading(const QString& country) {
    if (country == "Canada")
        return "GST/HST";
    if (isOneOf(country, {"Australia", "New Zealand"}))
        return "GST";
    if (isOneOf(country, {"United Kingdom", "South Africa"}))
        return "VAT";
    return "IVA";
}

// One matching word is enough. Case counts, so "Private Loan" does not match "IVA".
bool isTaxAccount(const QString& accountName, const QString& country) {
    for (const QString& word : taxWords(country))
        if (accountName.contains(word, Qt::CaseSensitive))
            return true;
    return false;
}

}  // namespace vorlix::payables
