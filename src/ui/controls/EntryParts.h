// What the entry windows of customers and vendors build their pages from: an
// edit bound to a field and sized for its characters, a small button beside
// it, a row of controls, bold text.
#pragma once

#include <QToolButton>
#include <initializer_list>

namespace vorlix::ui {

class DataSource;
class DBEdit;

// An edit named `name` on `field` of `source`, wide enough for `chars` characters.
DBEdit* boundEdit(DataSource& source, const char* name, const char* field, int chars);
// A tool button named `name` showing `text` ("...", "@").
QToolButton* smallButton(const char* name, const char* text);
// The widgets side by side in one row; `stretch` keeps them at the left.
QWidget* rowOf(std::initializer_list<QWidget*> widgets, bool stretch = true);
void makeBold(QWidget* w);

}  // namespace vorlix::ui
