// The "GLActual.DAT" rows of the fiscal year being closed, as the year end
// reads them: each with its closing balance, its account's type and
// retained-earnings flag, and whether the same position already has a row in
// the next year (with that row's opening balance). Rows whose account is
// missing from "GLAccnt" are left out.
//
// The rows are read once, in account order, a chunk of accounts at a time:
// every read is a short keyed query, so a year of a hundred thousand positions
// costs no more per row than a year of ten.
#pragma once
#include "engine/Currency.h"
#include "engine/Query.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace vorlix::ledger {

// A ledger position: the account and its three sub-account ids (Null when unused).
struct GLAccountKey {
    QVariant glAccountId, subAccount1Id, subAccount2Id, subAccount3Id;
    bool operator==(const GLAccountKey&) const = default;
};

struct ClosingRow {
    GLAccountKey key;
    QString actualBudget;
    engine::Currency closingBal;  // OpeningBal + Amount1..Amount12, a Null counting as 0
    int accountType = 0;
    bool retainedEarnings = false;
    bool nextYearRowExists = false;
    std::optional<engine::Currency> nextYearOpening;  // empty when the row is missing or its opening Null
};

class ClosingYearRows {
  public:
    ClosingYearRows(engine::Database& db, int fiscalYear);

    // How many rows forEach() visits.
    qint64 count();

    // Calls `visit` once for every row, in account order. A row's next-year
    // state is read after the rows of the accounts before it were visited, so
    // `visit` may write the next-year row of the row it is given. Errors of the
    // database or of `visit` are passed on.
    void forEach(const std::function<void(const ClosingRow&)>& visit);

  private:
    // Reads the rows of accounts from `fromAccount` on (at most a chunk) into `rows`.
    void readChunk(qint64 fromAccount, std::vector<ClosingRow>& rows);
    // Reads every row of one account into `rows`.
    void readAccount(qint64 account, std::vector<ClosingRow>& rows);
    // Reads the rows of `q`, at most `limit`.
    void readAll(engine::Query& q, std::vector<ClosingRow>& rows, int limit);

    int fiscalYear_;
    engine::Query chunk_, account_;
};

}  // namespace vorlix::ledger
