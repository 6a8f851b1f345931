/*
 * Turns a customer's or vendor's address into clipboard lines or a map link, with addressOf
 * reading the fields from the row that the dataset stands on.
 */
#include "shell/lists/ListAddressTexts.h"

#include "engine/Dataset.h"
#include "platform/ProfileFile.h"
#include "shell/Globals.h"

#include <QStringList>
#include <QUrlQuery>

namespace vorlix::shell {

AddressParts addressOf(const engine::Dataset& row) {
    const auto text = [&row](const char* field) { return row.fieldByName(field).asString(); };
    // The values are matched by position, so their order must follow that of AddressParts.
    return {text("AddressLine1"), text("AddressLine2"), text("City"),
            text("StateProv"),    text("ZipCode"),      text("Country")};
}

QString copyAddressText(const QString& name, const AddressParts& address) {
    QStringList lines{name};
    const auto add = [&lines](const QString& line) {
        if (!line.isEmpty())
            lines << line;
    };
    add(address.line1);
    add(address.line2);
    // State and zip code bring their own separators, so a missing one leaves no stray comma or
    // blanks: without a state the line reads "Springfield  62701".
    QString cityLine = address.city;
    if (!address.stateProv.isEmpty())
        cityLine += ", " + address.stateProv;
    if (!address.zipCode.isEmpty())
        cityLine += "  " + address.zipCode;
    add(cityLine);
    add(address.country);
    return lines.join("\r\n");
}

QUrl mapUrl(const AddressParts& address) {
    QString text = address.line1;
    for (const QString& part : {address.line2, address.city})
        if (!part.isEmpty())
            text += ", " + part;
    const platform::ProfileFile settings(settingsFile());
    QUrl url;
    url.setScheme("https");
    url.setHost(settings.readString("Map", "Host", "maps.google.com"));
    url.setPath("/maps");
    QUrlQuery query;
    // Encoded before it enters the query, so that an "&" in a street name becomes %26 and does not
    // start another parameter.
    query.addQueryItem("q", QString::fromLatin1(QUrl::toPercentEncoding(text)));
    url.setQuery(query);
    return url;
}

}  // namespace vorlix::shell
