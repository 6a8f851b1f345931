// The commands of the customer and vendor lists that work alike on both: the
// current row's id, delete, find, E-mail All, and the current row's address,
// phone, e-mail and map.
#pragma once

#include "shell/lists/ListExports.h"

#include <QChar>
#include <QRect>
#include <QString>

class QWidget;

namespace vorlix::engine {
class Table;
}

namespace vorlix::shell {

struct ListDeleteRule;

// 0 on an empty list.
qint64 currentPersonId(engine::Table& rows, const PersonListNames& names);

// Asks "Delete '...'?" for the current row and deletes it with its details;
// an error is shown. False when there was no row or the answer was not Ok;
// true once the delete was tried (the list then wants refreshing).
bool deleteCurrentPerson(QWidget& list, engine::Table& rows, const PersonListNames& names,
                         const ListDeleteRule& rule);

// The picker over `table` (within the list's filter, suspended rows too),
// ordered by `nameIndex`, centred over `list` (the list window's frame); the
// chosen row is made current, or "'name' not found in list" is shown when the
// list hides it.
void findPerson(engine::Table& rows, const PersonListNames& names, const QString& table,
                const char* nameIndex, const QString& caption, QChar firstKey, const QRect& list);

// One message to every listed e-mail address; an error is shown.
void mailAllListed(engine::Table& rows);

// These do nothing on an empty list.
void copyCurrentAddress(engine::Table& rows, const PersonListNames& names);
void dialCurrent(engine::Table& rows, const PersonListNames& names);
void mailCurrent(engine::Table& rows, const PersonListNames& names);
void mapCurrent(engine::Table& rows, const PersonListNames& names);

}  // namespace vorlix::shell
