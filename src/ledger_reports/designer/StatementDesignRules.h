// The statement designer's rules, apart from its window: new statement ids,
// the counters for new lines, the Type column's keys, the refusals of a type
// change and of a header, and the line operations that touch other rows
// (deleting a line with its ranges and links, moving a line).
#pragma once

#include "ledger_reports/designer/StatementLayouts.h"
#include "ledger_reports/statements/StatementNames.h"

#include <QChar>
#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger_reports {

// The next id from FStmtCtl (0 in an empty company), under one exclusive
// open; nullopt when the user gave up on a busy control table.
std::optional<int> takeStatementID(engine::Database& db);

// Highest Seq and LineNo of the statement, each + 1; 1 without lines.
NextLine nextLineOf(engine::Database& db, int stmtID);

// The Type column's letters: H a heading; D and T step through the detail and
// total types, starting from the plain one. Nullopt for any other key.
std::optional<LineType> typeAfterKey(LineType current, QChar key);

// Empty when the change is allowed; otherwise the refusal. A detail line
// keeps a detail type while it has ranges or links.
QString typeChangeRefusal(engine::Database& db, int stmtID, int seq, LineType from, const QString& to);

// Empty when the header may be saved; otherwise the refusal. Checks the
// title's kind of statement against the format's.
QString headerRefusal(const QString& title, const QString& columnFormat);

// The refusals of a range whose From account already starts a range of the
// line, and of a second link of a line into the same total.
QString rangeTakenMessage();
QString linkTakenMessage();

// Empty when a range may be saved: its From account is filled and starts no
// other range of the line. `editedFrom` is the row's own stored From (empty for
// a new range).
QString rangeRefusal(engine::Database& db, int stmtID, int seq, const QString& accountFrom,
                     const QString& editedFrom = {});

// Empty when a link may be saved: the line adds into that total only once.
// `editedTotal` is the row's own stored total (0 for a new link).
QString linkRefusal(engine::Database& db, int stmtID, int seq, int totalLineSeq, int editedTotal = 0);

// Deletes the line, its ranges and links and, for a total line, every link
// of the statement into it.
void deleteLine(engine::Database& db, int stmtID, int seq);

// Swaps the LineNo of the line with that of the line before (up) or after it,
// through a temporary LineNo 0. False, nothing changed, at the first (last) line.
bool moveLine(engine::Database& db, int stmtID, int seq, bool up);

}  // namespace vorlix::ledger_reports
