// What the GL inquiry windows (GL history "frmGLHistory", GL totals
// "frmGLBalances", GL budget "frmGLBudget") offer the rest of the program: the
// selection their openers hand over, the condition line their filters write,
// and the opening commands that check the right, reset and preset the window's
// filter dialog, reopen its query and show it.
#pragma once

#include <QString>
#include <optional>

namespace vorlix::ledger {

// An account as the openers name it: its id with the number and name that the
// filter dialogs show. id 0: no account.
struct AccountRef {
    qint64 id = 0;
    QString number;
    QString name;
};

// Entries of the account type list of the totals and budget filters.
enum AccountTypeChoice {
    NoAccountType = -1,
    TypeAsset, TypeLiability, TypeRevenue, TypeExpense, TypeEquity,
    TypeAssetOrLiability, TypeRevenueOrExpense
};
// "(AccountType = 1)" .. "(AccountType = 5)", "((AccountType = 1) OR (AccountType = 2))",
// "((AccountType = 3) OR (AccountType = 4))"; empty for NoAccountType.
QString accountTypeCondition(int choice);

// The criteria of the GL totals and GL budget filters.
struct GLAccountCriteria {
    int accountType = NoAccountType;
    std::optional<int> year;  // nullopt: All
    AccountRef account;
    qint64 subAccount1Id = 0, subAccount2Id = 0, subAccount3Id = 0;

    bool any() const;
};
// "WHERE <type> AND (GLYear = y) AND (G.GLAccountID = id) AND (SubAccount1ID = s1) ..."
// in that order, each part only when set; empty when nothing is set.
QString criteriaConditionLine(const GLAccountCriteria& criteria);

// A list window with a filter line (line 10 of its query).
class GLInquiryWindow {
public:
    virtual ~GLInquiryWindow() = default;
    // Ticks View > Filter when the line is not empty (unticks it otherwise),
    // closes the query, writes the line, reopens the query (an engine error
    // reaches the user as its message) and runs FormShow.
    virtual void applyFilter(const QString& conditionLine) = 0;
};

// GL history under the right "GLHistory": resets its filter dialog; with an
// account, puts it into the dialog and filters on "WHERE (H.GLAccountID = id)";
// `year` only presets the dialog's year (All unticked, remembered year text).
void openGLHistory(const std::optional<AccountRef>& account = std::nullopt,
                   std::optional<int> year = std::nullopt);
// GL history on one sub-account of list `level` (1..3), put into the dialog
// too: "WHERE (H.SubAccount<level>ID = id)".
void openGLHistoryOnSubAccount(int level, qint64 subAccountId);
// GL totals under the right "GLBalances": resets its filter dialog, copies the
// criteria into it and filters on criteriaConditionLine (no filter when none);
// moves to `locateAccountId` when it is a row, else to the first row.
void openGLTotals(const GLAccountCriteria& criteria = {}, qint64 locateAccountId = 0);
// GL budget under the right "GLBudget", alike.
void openGLBudget(const GLAccountCriteria& criteria = {}, qint64 locateAccountId = 0);

}  // namespace vorlix::ledger
