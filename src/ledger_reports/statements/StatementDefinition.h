// A statement definition as the report reads it: its lines in print order,
// the account ranges of each detail line and, for each total line, the lines
// linked into it. Read once per run from the stored tables or from memory
// tables of the same layout.
#pragma once

#include <QString>
#include <map>
#include <vector>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger_reports {

// The names of the three tables in the program's SQL dialect: the stored
// ones, or e.g. "\"\\Memory\\FStmtLin\"" for memory copies.
struct StatementTables {
    QString lines = "FStmtLin";
    QString ranges = "FStmtLAc";
    QString links = "FStmtLTo";
};

struct StatementLine {
    int stmtID = 0;
    int seq = 0;
    int lineNo = 0;
    QString heading;
    QString lineType;  // as stored
};

struct AccountRange {
    QString accountFrom;
    QString accountTo;                 // empty: the one account accountFrom
    int subAccountIDs[3] = {0, 0, 0};  // 0: any
};

struct StatementDefinition {
    int stmtID = 0;
    std::vector<StatementLine> lines;                 // LineNo order
    std::map<int, std::vector<AccountRange>> ranges;  // by Seq, each in AccountFrom order
    std::map<int, std::vector<int>> linkedLines;      // by TotalLineSeq: the Seq of each linked line

    const std::vector<AccountRange>& rangesOf(int seq) const;
    const std::vector<int>& linesLinkedInto(int totalSeq) const;
};

// Whether a definition is read with its ranges: StatementAmounts reads them
// itself, together with the accounts they cover.
enum class RangesRead { With, Without };

// Reads statement `stmtID`; an unknown id gives an empty definition. Engine
// errors (a missing memory table) reach the caller.
StatementDefinition readStatement(engine::Database& db, int stmtID, const StatementTables& tables = {},
                                  RangesRead ranges = RangesRead::With);

}  // namespace vorlix::ledger_reports
