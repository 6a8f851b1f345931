// Writes the budget import's lines into GLBudget: a line whose account,
// sub-accounts and year are budgeted already replaces that row's thirteen
// amounts (taking its record lock), any other line becomes a new row with
// ActualBudget "B". Key fields of an existing row never change.
//
// Lines go into the open batch, one transaction per batch; new rows are written
// several per statement. The batch keeps only where each line came from: when
// the database refuses a line, the batch is rolled back and its lines, asked
// for again, are written one at a time, each by itself; a line
// that is still refused asks the question of `askContinue` with the engine's
// message. A new row that another
// workstation inserted meanwhile is updated instead.
#pragma once

#include "ledger/budget/GLBudgetFields.h"
#include "ledger/common/KeySet.h"
#include "ledger/common/RowInserter.h"
#include "engine/Currency.h"
#include "engine/Table.h"
#include "engine/Transaction.h"

#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorlix::ledger {

// Plain values: a file of many lines pays for no variant per amount.
struct BudgetLine {
    qint64 accountId = 0;
    std::array<std::optional<qint64>, 3> subAccountIds;  // empty: the level is unused
    int year = 0;
    std::array<std::optional<engine::Currency>, kBudgetAmounts> amounts;  // OpeningBal, Amount1..12; empty: Null

    QString key() const;  // identifies the GLBudget row
};

class GLBudgetWriter {
  public:
    // `askContinue` is asked about a refused line and answers true to go on.
    // `lineAt` gives a line of the open batch again from the place its write()
    // named. `expected`: the lines about to be written, so that the batch is
    // sized once. Reads the keys of the budgets in GLBudget now.
    GLBudgetWriter(engine::Database& db, std::function<bool(const QString& question)> askContinue,
                   std::function<BudgetLine(qint64 place)> lineAt, qint64 expected);
    ~GLBudgetWriter();  // flushes the table to disk

    // Writes `line`, found at `place`, in the open batch (starting one when
    // none is open); ends the batch when it is full. False when the user
    // stopped after a refusal. Throws EngineError when a batch cannot be
    // committed.
    bool write(const BudgetLine& line, qint64 place);
    // Commits the open batch, if any, so that its lines stay whatever happens
    // next. False when a line was refused and the user stopped.
    bool commit();
    // Lines written, the open batch included.
    qint64 written() const { return written_; }

  private:
    void writeRow(const BudgetLine& line);
    bool writeAlone(const BudgetLine& line);
    bool restartBatch(qint64 counted);
    void update(const BudgetLine& line);
    void insert(const BudgetLine& line);
    void setAmounts(const BudgetLine& line);
    QString refusal(const BudgetLine& line, const engine::EngineError& error) const;

    engine::Database& db_;
    engine::Table table_;  // updates of budgeted rows
    RowInserter inserts_;  // new rows
    std::function<bool(const QString&)> askContinue_;
    std::function<BudgetLine(qint64)> lineAt_;
    std::array<engine::Field*, kBudgetAmounts> amountFields_{};  // OpeningBal, Amount1..12
    std::unique_ptr<engine::Transaction> tx_;
    std::vector<qint64> batch_;  // the places of the open batch's lines
    KeySet existing_;  // keys of the rows in GLBudget
    qint64 written_ = 0;
};

}  // namespace vorlix::ledger
