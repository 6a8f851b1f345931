// The designer's copies of a statement's lines, ranges and links, each taken
// before the first change of its table, so that Cancel puts the statement
// back as it was when the window opened.
#pragma once

#include "ledger/common/RowSnapshot.h"

namespace vorlix::ledger_reports {

class StatementSnapshots {
  public:
    explicit StatementSnapshots(int stmtID);

    void takeLines(engine::Database& db) { lines_.take(db, stmtID_); }
    void takeRanges(engine::Database& db) { ranges_.take(db, stmtID_); }
    void takeLinks(engine::Database& db) { links_.take(db, stmtID_); }
    void takeAll(engine::Database& db);

    bool anyTaken() const { return lines_.taken() || ranges_.taken() || links_.taken(); }
    // One transaction; restored links get new SeqEntered values.
    void restore(engine::Database& db) const;

  private:
    int stmtID_;
    ledger::RowSnapshot lines_, ranges_, links_;
};

}  // namespace vorlix::ledger_reports
