// Closing a fiscal year in the ledger totals. Under the whole-table lock of
// "GLActual.DAT" the year end refuses while documents of the year are unposted
// or while there is not exactly one retained-earnings account; otherwise it
// carries every position's closing balance into the opening balance of the same
// position in the next year, revenue and expense positions opening at 0 and the
// year's net income joining the retained-earnings balance in that account's
// opening. History, vouchers and documents are not touched.
//
//   YearEndClose close(db, fiscalYear);
//   if (!close.run(onStage, onProgress)) return;   // the user gave up the lock
//   ... confirm, then YearEndClose::rollCompanyRecord(tblCompany) moves the year on.
//
// The carry-forward is one transaction: it writes every opening or none. It
// may run any number of times while the year is open; each run rewrites the
// next-year openings of every position the year has.
#pragma once
#include "ledger/vouchers/posting/TableLockHold.h"

#include <QtGlobal>
#include <functional>
#include <memory>
#include <stdexcept>

namespace vorlix::engine {
class Database;
class Dataset;
}  // namespace vorlix::engine

namespace vorlix::ledger {

// A year end refused before anything was written; what() is the message for the error box.
class YearEndRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class YearEndClose {
  public:
    enum class Stage { CheckingData, CarryingForward };
    using StageChanged = std::function<void(Stage)>;
    using Progress = std::function<void(qint64 done, qint64 total)>;

    YearEndClose(engine::Database& db, int fiscalYear);

    // The whole run of the year-end dialog's OK:
    // - locks "GLActual.DAT" as a whole table, asking Retry/Cancel while another
    //   job holds it; Cancel answers false with nothing shown and nothing done;
    // - throws YearEndRefused, with the lock already released, while documents
    //   of the year are unposted or without exactly one retained-earnings account;
    // - carries the balances forward (nothing when the year has no totals rows)
    //   and answers true.
    // Any other error rolls back every opening of the run and is rethrown. The
    // lock is released in every case. `stage` is told when each stage starts,
    // `progress` after each row carried.
    bool run(const StageChanged& stage = {}, const Progress& progress = {});

    // Moves the company record on to the next fiscal year: puts it in edit,
    // FiscalYear + 1, the default period (where set) to period 1 of the new
    // year, the expected period range to periods 1..12 of the new year and the
    // allowed range unbounded. The record stays in edit for its window to save.
    static void rollCompanyRecord(engine::Dataset& tblCompany);

  private:
    // The lock, or nullptr when the user chose Cancel.
    std::unique_ptr<TableLockHold> lockGLActual();
    // Throws YearEndRefused: "Unable to run year-end..." and `reason` on the next line.
    [[noreturn]] static void refuse(const QString& reason);
    void checkUnpostedDocuments();
    qint64 retainedEarningsAccount();
    void carryForward(qint64 retainedEarningsAccount, const Progress& progress);

    engine::Database& db_;
    int fiscalYear_;
};

}  // namespace vorlix::ledger
