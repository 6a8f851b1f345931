// Run-time translation through the gettext catalogue of the text domain
// "default". `_()` returns the catalogue's text for an English source text (or
// the text itself when untranslated or when the language is English).
#pragma once

#include <QString>

class QWidget;
class QObject;

namespace vorlix {

QString _(const char* english);
QString _(const QString& english);

}  // namespace vorlix
