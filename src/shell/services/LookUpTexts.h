// The display texts the lookup tables calculate: a salesman's full name, a
// one-line address and a vendor's terms.
#pragma once

#include <QString>
#include <QVariant>

namespace vorlix::shell {

// "First Last" when both are given, else whichever is.
QString SalesmanFullName(const QString& firstName, const QString& lastName);

struct AddressParts {
    QString line1, line2, city, stateProv, zipCode, country;
};
// Line 1, then ", " line 2, ", " city, ", " state, "  " zip code and ", " country,
// each only when given.
QString FullAddress(const AddressParts& address);
// FullAddress cut to 100 characters.
QString OneLineAddress(const AddressParts& address);

// "Terms: " [discount "% " days "   "] "Net " days "   Delay " days; cut to 60
// characters. Null days read as 0; the discount part only for a discount above 0.
QString VendorTermsText(double discPC, const QVariant& discDays, const QVariant& netDays, const QVariant& delayDays);

}  // namespace vorlix::shell
