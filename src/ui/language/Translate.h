// Run-time translation of windows. `_()` and the language of the run come from
// platform/Gettext.h; this adds the walk that translates a whole window.
#pragma once

#include "platform/Gettext.h"

#include <QString>

class QWidget;
class QObject;

namespace vorlix::ui {

using platform::catalogueLanguages;
using platform::currentLanguage;
using platform::localeFolder;
using platform::setLanguage;

// Translates a window and its children: captions, window titles, tool tips,
// menu and action texts, combo and list items, tab titles and table column
// titles. Data-bound names (field names, table names) are never touched, nor
// objects whose class or object name is on the ignore list.
void translateComponent(QWidget* root);
// Registers a class name (as QMetaObject::className gives it) or an object
// name that translateComponent must leave alone, with all its children.
void ignoreClass(const QString& className);
void ignoreObjectName(const QString& objectName);

}  // namespace vorlix::ui
