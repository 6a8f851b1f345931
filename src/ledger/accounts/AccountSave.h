// Saving one row of a chart list from its entry window: the must-have-a-value
// checks in their fixed order, the identifier of a new row, and the uniqueness
// message that replaces the engine's key violation.
#pragma once

#include "ledger/accounts/ChartList.h"

#include <QString>
#include <stdexcept>

namespace vorlix::engine {
class Table;
}

namespace vorlix::ledger {

// A required value is missing; `field` names the field whose control gets the focus.
class MissingValueError : public std::runtime_error {
public:
    MissingValueError(const QString& message, QString field)
        : std::runtime_error(message.toStdString()), field(std::move(field)) {}
    QString field;
};

// Throws MissingValueError for the first empty value: number, name, then (main
// accounts) type. REQUIRES: `table` in edit or insert state.
void validateChartRow(const engine::Table& table, const ChartList& list);

// Validates and posts the current row of `table` (a new row first gets the next
// identifier), then flushes the table. On a key violation throws
// std::runtime_error with "Account no. and Name must be unique" (sub-accounts:
// "Subaccount no. and Name must be unique") and the row stays in its state;
// any other error travels unchanged.
void saveChartRow(engine::Table& table, const ChartList& list);

// "Account no. and Name must be unique" or its sub-account form.
QString uniquenessMessage(const ChartList& list);

}  // namespace vorlix::ledger
