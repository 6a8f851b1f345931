// The "Notes" page of the customer, vendor and contact windows: a memo bound to the
// record's notes, whose pop-up menu toggles word wrap (ticked at first).
#pragma once

#include <QString>

class QWidget;

namespace vorlix::ui {

class DataSource;
class DBMemo;

// The page; `memo` receives its memo, named "memoNotes".
QWidget* makeNotesPage(DataSource& source, const QString& field, DBMemo*& memo);

}  // namespace vorlix::ui
