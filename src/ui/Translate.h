// Run-time translation through the gettext catalogue of the text domain
// "default". `_()` returns the catalogue's text for an English source text (or
// the text itself when untranslated or when the language is English).
#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class QObject;

// Marks a text for the catalogue where it is written, in tables of texts that
// reach _() later through a variable.
#define N_(text) text

namespace vorlix {

QString _(const char* english);
QString _(const QString& english);

namespace ui {

// The folder holding the catalogues: "locale" beside the program.
QString localeFolder();
// Language codes that have a compiled catalogue of the text domain "default"
// under `folder` (<code>/LC_MESSAGES/default.mo).
QStringList catalogueLanguages(const QString& folder = localeFolder());

// Sets the translator's language: "en" (or "") shows the English source texts;
// any other code looks texts up in that language's catalogue.
void setLanguage(const QString& code);
// The language in force; "en" when untranslated.
QString currentLanguage();

// Translates a window and its children: captions, window titles, tool tips,
// menu and action texts, combo and list items, tab titles and table column
// titles. Data-bound names (field names, table names) are never touched, nor
// objects whose class or object name is on the ignore list.
void translateComponent(QWidget* root);
// Registers a class name (as QMetaObject::className gives it) or an object
// name that translateComponent must leave alone, with all its children.
void ignoreClass(const QString& className);
void ignoreObjectName(const QString& objectName);

}  // namespace ui

}  // namespace vorlix
