// The program's language: gettext lookups in the text domain "default", Qt's
// own translations for its standard dialogs, and the month and day names of
// formatted dates. Every layer from the engine up reaches `_()` through here.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// Marks a text for the catalogue where it is written, in tables of texts that
// reach _() later through a variable.
#define N_(text) text

namespace vorlix {

// The catalogue's text for an English source text; the text itself when it is
// untranslated or the language is English.
QString _(const char* english);
QString _(const QString& english);
// The catalogue's text for an English text in one of its senses, where one
// English text needs two translations ("To: " ending a range, "To: " naming an
// addressee): `context` names the sense and becomes the entry's msgctxt.
// Untranslated, the English text itself.
QString C_(const char* context, const char* english);

namespace platform {

// The folder holding the catalogues: "locale" beside the program.
QString localeFolder();
// Language codes that have a compiled catalogue of the text domain "default"
// under `folder` (<code>/LC_MESSAGES/default.mo).
QStringList catalogueLanguages(const QString& folder = localeFolder());

// Sets the language: "en" (or "") shows the English source texts; any other
// code looks texts up in that language's catalogue and loads Qt's own
// translations for it when the system carries them.
void setLanguage(const QString& code);
// The language in force; "en" when untranslated.
QString currentLanguage();
// The locale whose month and day names dates are written with.
QLocale languageLocale();

}  // namespace platform

}  // namespace vorlix
