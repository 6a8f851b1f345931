/*
 * Builds the display strings of the calculated lookup fields from plain values, without touching a
 * dataset. The cuts to 100 and 60 characters equal the sizes that LookUpsData gives its address
 * and terms fields, so change them together.
 */
#include "shell/services/LookUpTexts.h"

#include "ui/language/Translate.h"

namespace vorlix::shell {

QString SalesmanFullName(const QString& firstName, const QString& lastName) {
    if (!firstName.isEmpty() && !lastName.isEmpty())
        return firstName + " " + lastName;
    return firstName + lastName;
}

QString FullAddress(const AddressParts& address) {
    // Made once in its full length: a list works it out for every row it reads.
    QString text;
    // The 10 is room for five separators of two characters each.
    text.reserve(address.line1.size() + address.line2.size() + address.city.size() + address.stateProv.size() +
                 address.zipCode.size() + address.country.size() + 10);
    text += address.line1;
    const auto add = [&text](QLatin1String separator, const QString& part) {
        if (!part.isEmpty()) {
            text += separator;
            text += part;
        }
    };
    add(QLatin1String(", "), address.line2);
    add(QLatin1String(", "), address.city);
    add(QLatin1String(", "), address.stateProv);
    add(QLatin1String("  "), address.zipCode);
    add(QLatin1String(", "), address.country);
    return text;
}

QString OneLineAddress(const AddressParts& address) {
    return FullAddress(address).left(100);
}

// A discount of 2.5 with 10 days, net 30 and a null delay gives "Terms: 2.5% 10   Net 30   Delay
// 0". The 'g' format drops trailing zeros, so 2.0 shows as "2%".
QString VendorTermsText(double discPC, const QVariant& discDays, const QVariant& netDays, const QVariant& delayDays) {
    QString text = _("Terms: ");
    if (discPC > 0)
        text += QString::number(discPC, 'g', 15) + "% " + (discDays.isNull() ? "0" : discDays.toString()) + "   ";
    text += netDays.isNull() ? _("Net 0") : _("Net ") + netDays.toString();
    text += delayDays.isNull() ? _("   Delay 0") : _("   Delay ") + delayDays.toString();
    return text.left(60);
}

}  // namespace vorlix::shell
