// What the report wizards share around their period, year and date range
// edits and their option combos.
#pragma once

#include <QEvent>
#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QObject;
class QString;

namespace vorlix::shell {

class RangeDateEdit;

// A period-and-year and a date range exclude each other: a typed date clears
// the period and year edits (after `clearStored` forgets their values), a
// typed period or year clears both dates. `context` owns the connections.
void excludePeriodAndRange(QObject* context, QLineEdit* period, QLineEdit* year, RangeDateEdit* from,
                           RangeDateEdit* to, std::function<void()> clearStored);

// Reads `edit`'s text with `parse`. When `parse` throws, the edit shows the
// text as `parse` left it, takes the focus with the text selected, and the
// error goes on.
void readTypedEdit(QLineEdit* edit, const std::function<void(QString&)>& parse);

// The stored period ("" for none), the year as two digits while typing it and
// in full once read ("" for none).
QString periodText(int period);
QString typedYearText(int year);
QString fullYearText(int year);

// A focus-out that moves inside the dialog, not away to another window or a popup.
bool focusMovesWithin(QEvent* focusOut);

// Delete on one of `combos` leaves it without a choice; true when the event was that key.
bool clearComboOnDelete(QObject* watched, QEvent* event, const std::vector<QComboBox*>& combos);

}  // namespace vorlix::shell
