// The two automatic statement layouts: a complete income statement or balance
// sheet generated from the chart of accounts as it is now, one detail line per
// account in account-number order, with the total lines and links that make it
// add up. The lines are written at once; the header is only changed in memory
// (the designer saves it with the rest of the statement).
#pragma once

#include <QString>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger_reports {

struct StatementHeader {
    int stmtID = 0;
    QString title;
    QString columnFormat;  // as stored
};

// The designer's counters for the next line added by hand.
struct NextLine {
    int seq = 1;
    int lineNo = 1;
};

// Deletes every line, range and link of the statement.
void deleteAllLines(engine::Database& db, int stmtID);

// Each expects a statement without lines. Titles naming the kind of statement
// and formats of the kind's family are kept; others are replaced.
NextLine createIncomeStatement(engine::Database& db, StatementHeader& header);
NextLine createBalanceSheet(engine::Database& db, StatementHeader& header);

// The dialog's initial choice: a balance sheet for a "Balance: Simple" or
// "Balance: Compare" format, an income statement otherwise.
bool defaultsToBalanceSheet(const QString& columnFormat);

}  // namespace vorlix::ledger_reports
