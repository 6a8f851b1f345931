// Adds up the ledger totals behind each statement line: a detail line's own
// account ranges, a total line's linked lines' ranges (not recursively), over
// the accounts in account-number text order and the ledger rows of years Y-1
// and Y, then applies the line's sign rule and gives its thirteen values and,
// on request, one record per ledger position of a detail line.
//
//   StatementAmounts amounts(db, definition, {.year = 2024, .columnFormat = stored});
//   LineFigures figures = amounts.lineFigures(line, period, periodTo);
//
// Each call reads the ledger as it is then; engine errors reach the caller.
#pragma once

#include "engine/Query.h"
#include "ledger_reports/StatementDefinition.h"
#include "ledger_reports/StatementValues.h"

#include <QHash>
#include <memory>
#include <vector>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger_reports {

// One ledger position (account and sub-accounts) under a detail line, with its
// own sums in raw ledger signs.
struct AccountDetailRecord {
    int glAccountID = 0;
    std::optional<int> subAccountIDs[3];
    LedgerBlocks amounts;
    QString glAccount, accountName;
    QString subAccounts[3], subAccountNames[3];  // empty when absent or not found
};

struct LineFigures {
    LineValues values;                        // none set for a heading line
    std::vector<AccountDetailRecord> detail;  // in the order the positions were met
};

class StatementAmounts {
  public:
    struct Options {
        int year = 0;
        QString columnFormat;  // as stored or chosen, translated
        bool accountDetail = false;
        QString actualTable = "GLActual";  // e.g. a revalued memory copy
        QString budgetTable = "GLBudget";
        QString subAccountFilter;  // a condition on SubAccount1ID..3ID; empty: none
    };

    // `definition` must outlive this object.
    StatementAmounts(engine::Database& db, const StatementDefinition& definition, Options options);
    ~StatementAmounts();

    LineFigures lineFigures(const StatementLine& line, int period, int periodTo);

  private:
    struct SubAccount {
        QString number, name;
    };
    void addLine(int seq, LedgerBlocks& line, std::vector<AccountDetailRecord>* detail);
    void addRange(const AccountRange& range, bool budget, LedgerBlocks& line,
                  std::vector<AccountDetailRecord>* detail);
    AccountDetailRecord& recordFor(std::vector<AccountDetailRecord>& detail, engine::Query& rows);
    void loadSubAccounts();

    engine::Database& db_;
    const StatementDefinition& definition_;
    Options options_;
    ColumnFormat format_;
    std::unique_ptr<engine::Query> actual_, budget_;
    QHash<int, SubAccount> subAccounts_[3];
    bool subAccountsLoaded_ = false;
};

}  // namespace vorlix::ledger_reports
