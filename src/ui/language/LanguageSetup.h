// Choosing the language of the run from [General] Language of the settings
// file: empty, or a code without a catalogue, means Spanish; "en" means the
// English source texts. The main window calls this once at creation.
#pragma once

#include <QString>
#include <QStringList>

namespace vorlix::platform {
class ProfileFile;
}

namespace vorlix::ui {

// True for "en" and "", otherwise when `catalogue` (the languages the
// catalogue offers) holds `code`, compared without regard to case.
bool languageAvailable(const QString& code, const QStringList& catalogue);

// Reads [General] Language, sets the translator's language (see above) and
// answers the language in force ("en" when untranslated).
QString setUpLanguage(const platform::ProfileFile& settings, const QStringList& catalogue);

}  // namespace vorlix::ui
