// The "Notes" page of the vendor and contact windows: a memo bound to the
// record's notes, whose pop-up menu toggles word wrap (ticked at first).
#pragma once

#include <QString>

class QWidget;

namespace vorlix::ui {
class DataSource;
class DBMemo;
}  // namespace vorlix::ui

namespace vorlix::payables {

// The page; `memo` receives its memo, named "memoNotes".
QWidget* makeNotesPage(ui::DataSource& source, const QString& field, ui::DBMemo*& memo);

}  // namespace vorlix::payables
