// What a statement run prints, decided before any line: the Period To rule,
// the period text, the sub-account filter and, per column format, the six
// amount columns with their values and headings.
#pragma once

#include "ledger_reports/statements/StatementNames.h"
#include "ledger_reports/statements/StatementValues.h"

#include <QString>
#include <array>
#include <optional>

namespace vorlix::ledger_reports {

// Every format but the net change ranges ("Simple", "Compare year", "Compare
// budget") prints the single period at the end of a requested range: P takes
// T and T becomes 0.
void applyPeriodToRule(ColumnFormat format, int& period, int& periodTo);

// "Period: 3/2024", or "Period: 3/2024 - 5/2024" with a range.
QString periodText(int period, int periodTo, int year);

// "(SubAccount2ID = 7) AND (SubAccount3ID = 3)" for ids 0, 7, 3; empty when no
// id is above 0. Built from numbers only.
QString subAccountFilter(int subAccount1ID, int subAccount2ID, int subAccount3ID);

struct StatementColumn {
    std::optional<Value> value;  // none: the column stays hidden and empty
    QString heading1;            // first heading line; shown when not null
    QString heading2;            // second heading line; shown when the column is
    bool heading1Shown = false;
};

// The six columns of `format` at period P and Period To T (after the rule above).
std::array<StatementColumn, 6> statementColumns(ColumnFormat format, int period, int periodTo);

}  // namespace vorlix::ledger_reports
