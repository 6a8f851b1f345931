// What the customer and vendor lists make of a row's address: the one-line
// "Address" column, the lines copied to the clipboard and the map link.
#pragma once

#include "shell/services/LookUpTexts.h"

#include <QString>
#include <QUrl>

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::shell {

// The current row's AddressLine1, AddressLine2, City, StateProv, ZipCode and Country.
AddressParts addressOf(const engine::Dataset& row);

// Name, line 1, line 2, the city line ("Springfield, IL  62701") and the
// country, each only when non-empty, joined by CR LF.
QString copyAddressText(const QString& name, const AddressParts& address);

// The map service's search for line 1, line 2 and city (joined by ", ", each
// when given): https://<host>/maps?q=<encoded address>. The host is the
// settings file's [Map] Host, "maps.google.com" when not set.
QUrl mapUrl(const AddressParts& address);

}  // namespace vorlix::shell
