// Copies the recurring manual vouchers of one fiscal period into another as
// new, unposted, recurring vouchers with the same lines. Voucher ids and
// numbers come from "JVCtl.DAT", held exclusively for the whole run; numbers
// already used in the target period are skipped. The vouchers, their lines and
// the counters are written in one transaction: a failure leaves none of them.
#pragma once

#include "ledger/common/FiscalPeriods.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vorlix::engine {
class Database;
class Table;
}  // namespace vorlix::engine

namespace vorlix::ledger {

// The four edits of the copy dialog, named by what a refusal puts the focus on.
enum class CopyEdit { PeriodFrom, YearFrom, PeriodTo, YearTo };

struct CopyRefusal {
    CopyEdit edit;
    QString message;
    bool warningOnly = false;  // outside the expected range: the user may go on
};

// The first reason not to copy `from` into `to` (a zero year or period is not
// chosen yet), in the order the user is told; nullopt when the copy may run.
std::optional<CopyRefusal> checkRecurringCopy(const FiscalPeriod& from, const FiscalPeriod& to,
                                              const CompanyPeriods& company);

// A period typed in an edit: 1..12, else nullopt. Text that is not a number reads as 0.
std::optional<int> typedPeriod(const QString& text);
// A two-digit year typed in an edit as its four-digit year, else nullopt.
// Text that is not a number reads as 0 (2000).
std::optional<int> typedTwoDigitYear(const QString& text);

// The date of a copy: the source date moved by as many months as the target
// period lies after the source period, keeping the day where the month has it
// (31 becomes 30, and 29 to 31 February the month's last day). Throws
// std::runtime_error when the source date lies so far outside its period's
// month that no month can be formed.
QDate movedRecurringDate(const QDate& source, const FiscalPeriod& from, const FiscalPeriod& to);

class RecurringCopy {
public:
    explicit RecurringCopy(engine::Database& db);
    ~RecurringCopy();

    // Opens "JVCtl.DAT" exclusively. While another session has it open the user
    // is asked Retry/Cancel; Cancel throws the engine's open error.
    void openControlTable();

    // REQUIRES: openControlTable() succeeded. Copies every recurring voucher of
    // source "GL" of `from` (posted or not, in voucher number order) into `to`,
    // calling progress(done, total) after each. Returns the number of copies
    // (0 when none was found). Throws what the engine refuses; nothing is kept then.
    int copyVouchers(const FiscalPeriod& from, const FiscalPeriod& to,
                     const std::function<void(int done, int total)>& progress = {});

private:
    engine::Database& db_;
    std::unique_ptr<engine::Table> tblJVCtl_;
};

}  // namespace vorlix::ledger
