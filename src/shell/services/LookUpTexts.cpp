#include "shell/services/LookUpTexts.h"

#include "ui/language/Translate.h"

namespace vorlix::shell {

QString SalesmanFullName(const QString& firstName, const QString& lastName) {
    if (!firstName.isEmpty() && !lastName.isEmpty())
        return firstName + " " + lastName;
    return firstName + lastName;
}

QString FullAddress(const AddressParts& address) {
    QString text = address.line1;
    const auto add = [&text](const char* separator, const QString& part) {
        if (!part.isEmpty())
            text += separator + part;
    };
    add(", ", address.line2);
    add(", ", address.city);
    add(", ", address.stateProv);
    add("  ", address.zipCode);
    add(", ", address.country);
    return text;
}

QString OneLineAddress(const AddressParts& address) {
    return FullAddress(address).left(100);
}

QString VendorTermsText(double discPC, const QVariant& discDays, const QVariant& netDays, const QVariant& delayDays) {
    QString text = _("Terms: ");
    if (discPC > 0)
        text += QString::number(discPC, 'g', 15) + "% " + (discDays.isNull() ? "0" : discDays.toString()) + "   ";
    text += netDays.isNull() ? _("Net 0") : _("Net ") + netDays.toString();
    text += delayDays.isNull() ? _("   Delay 0") : _("   Delay ") + delayDays.toString();
    return text.left(60);
}

}  // namespace vorlix::shell
