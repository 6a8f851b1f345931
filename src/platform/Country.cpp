/*
 * Names a locale's territory through Qt, testing AnyTerritory first so that Qt's own label for it
 * is not returned.
 */
#include "Country.h"

namespace vorlix::platform {

QString userCountryName(const QLocale& locale) {
    const QLocale::Territory territory = locale.territory();
    if (territory == QLocale::AnyTerritory)
        return QStringLiteral("unknown");
    return QLocale::territoryToString(territory);
}

}  // namespace vorlix::platform
