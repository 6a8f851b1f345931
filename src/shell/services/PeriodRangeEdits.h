// What the report wizards share around their period, year and date range
// edits and their option combos.
#pragma once

#include <QEvent>
#include <functional>
#include <initializer_list>

class QComboBox;
class QLineEdit;
class QObject;

namespace vorlix::shell {

class RangeDateEdit;

// A period-and-year and a date range exclude each other: a typed date clears
// the period and year edits (after `clearStored` forgets their values), a
// typed period or year clears both dates. `context` owns the connections.
void excludePeriodAndRange(QObject* context, QLineEdit* period, QLineEdit* year, RangeDateEdit* from,
                           RangeDateEdit* to, std::function<void()> clearStored);

// Delete on one of `combos` leaves it without a choice; true when the event was that key.
bool clearComboOnDelete(QObject* watched, QEvent* event, std::initializer_list<QComboBox*> combos);

}  // namespace vorlix::shell
