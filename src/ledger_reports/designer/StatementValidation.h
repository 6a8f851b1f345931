// The check of a statement's account ranges against the chart of accounts,
// made before a custom statement is printed: accounts no range covers,
// accounts covered more than once and, in an income statement, balance-sheet
// accounts it covers. Sub-account restrictions are not considered.
#pragma once

#include <QString>
#include <vector>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger_reports {

struct ValidationEntry {
    QString account;
    QString name;
    QString typeName;  // translated; empty for an unknown type
};

struct StatementValidation {
    QString title;
    bool incomeStatement = false;  // the format is of the net change family
    std::vector<ValidationEntry> missing;
    std::vector<ValidationEntry> moreThanOnce;
    std::vector<ValidationEntry> typeDiscrepancy;

    bool valid() const { return missing.empty() && moreThanOnce.empty() && typeDiscrepancy.empty(); }
};

StatementValidation validateStatement(engine::Database& db, int stmtID);

}  // namespace vorlix::ledger_reports
