/*
 * Settles the language code from the settings in three steps: read it, fall back when it cannot be
 * used, then take over the catalogue's spelling before handing it to the translator.
 */
#include "ui/language/LanguageSetup.h"

#include "ui/language/Translate.h"
#include "platform/ProfileFile.h"

namespace vorlix::ui {

bool languageAvailable(const QString& code, const QStringList& catalogue) {
    return code.isEmpty() || code == "en" || catalogue.contains(code, Qt::CaseInsensitive);
}

QString setUpLanguage(const platform::ProfileFile& settings, const QStringList& catalogue) {
    QString code = settings.readString("General", "Language");
    // The separate empty test is needed because languageAvailable() answers true for an empty
    // code.
    if (code.isEmpty() || !languageAvailable(code, catalogue))
        code = "es";
    // The catalogue folder's own spelling, which gettext looks up as written.
    for (const QString& available : catalogue)
        if (available.compare(code, Qt::CaseInsensitive) == 0)
            code = available;
    // By now a setting of "FR" has become "fr" if the catalogue spells it so.
    setLanguage(code);
    return currentLanguage();
}

}  // namespace vorlix::ui
