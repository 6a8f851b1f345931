// Adds up the ledger totals behind each statement line: a detail line's own
// account ranges, a total line's linked lines' ranges (not recursively), over
// the accounts in account-number text order and the ledger rows of years Y-1
// and Y, then applies the line's sign rule and gives its thirteen values and,
// on request, one record per ledger position of a detail line.
//
//   StatementAmounts amounts(db, definition, options);   // reads the ledger
//   LineFigures figures = amounts.lineFigures(line, period, periodTo);
//
// The ranges with the accounts each covers and the ledger rows of those
// accounts are read once, when the object is made, in two queries (three with
// a budget), so that a statement of many lines costs no more than its ledger
// rows; every line is then added from memory. The ranges come from
// options.rangesTable, not from the definition, which may be read without
// them. Engine errors reach the caller.
#pragma once

#include "ledger_reports/statements/StatementDefinition.h"
#include "ledger_reports/statements/StatementValues.h"

#include <QHash>
#include <array>
#include <optional>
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
        QString rangesTable = "FStmtLAc";  // where `definition` was read from
        QString actualTable = "GLActual";  // e.g. a revalued memory copy
        QString budgetTable = "GLBudget";
        QString subAccountFilter;  // a condition on SubAccount1ID..3ID; empty: none
    };

    // `definition` (its lines and links) must outlive this object.
    StatementAmounts(engine::Database& db, const StatementDefinition& definition, Options options);

    LineFigures lineFigures(const StatementLine& line, int period, int periodTo) const;

  private:
    struct Account {
        int id = 0;
        QString number, name;
    };
    struct LedgerRow {
        std::optional<int> subAccountIDs[3];
        bool thisYear = false;
        LedgerBlock amounts;
    };
    struct SubAccount {
        QString number, name;
    };
    struct RangeAccounts {
        AccountRange range;
        std::vector<Account> accounts;  // in account-number order
    };
    using Ledger = QHash<int, std::vector<LedgerRow>>;  // by GLAccountID, in year order

    void readRanges();
    Ledger readLedger(const QString& table) const;
    void readSubAccounts();
    void addLine(int seq, LedgerBlocks& line, std::vector<AccountDetailRecord>* detail) const;
    void addRange(const AccountRange& range, const std::vector<Account>& accounts, const Ledger& ledger,
                  bool budget, LedgerBlocks& line, std::vector<AccountDetailRecord>* detail) const;
    AccountDetailRecord& recordFor(std::vector<AccountDetailRecord>& detail, const Account& account,
                                   const LedgerRow& row) const;

    engine::Database& db_;
    const StatementDefinition& definition_;
    Options options_;
    ColumnFormat format_;
    std::array<SignRule, size_t(LineType::Unknown) + 1> signRules_;  // by line type, for the format
    QHash<int, std::vector<RangeAccounts>> ranges_;  // by Seq, in AccountFrom order
    Ledger actual_, budget_;
    QHash<int, SubAccount> subAccounts_[3];
};

}  // namespace vorlix::ledger_reports
