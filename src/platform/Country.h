// The user's country as its English name, from the system locale's territory.
#pragma once

#include <QLocale>
#include <QString>

namespace vorlix::platform {

// "Spain", "Canada"; "unknown" when the locale names no territory.
QString userCountryName(const QLocale& locale = QLocale::system());

}  // namespace vorlix::platform
