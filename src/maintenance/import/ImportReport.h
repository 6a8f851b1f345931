// What an import from the previous version met that the user should know of:
// old tables that could not be read, account numbers that the imported chart
// does not hold, and the one Equity account marked as retained earnings. The
// import run shows summary() at its end.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vorlix::maintenance {

// An old account number that found no account: the field it was to fill stayed empty.
struct UnmatchedAccount {
    QString file;    // "JVDet.DAT"
    QString field;   // the old field holding the number, "GLAccount"
    QString number;  // as the old row held it
    bool operator==(const UnmatchedAccount&) const = default;
};

// The old chart marked no retained-earnings account itself: the first Equity
// account read was marked, the other Equity accounts were left unmarked.
struct RetainedEarningsChoice {
    QString number;
    QString name;
    int othersLeftUnmarked = 0;
};

class ImportReport {
  public:
    // Warnings already worded for the user, one per old table that could not be read.
    QStringList warnings;
    // Each number once per file and field, in the order met.
    std::vector<UnmatchedAccount> unmatched;
    std::optional<RetainedEarningsChoice> retainedEarnings;

    void addUnmatched(const UnmatchedAccount& account);
    // The lines to show after the run (translated): the unmatched numbers and the
    // retained-earnings account; the warnings were shown as they were met.
    QStringList summary() const;
};

}  // namespace vorlix::maintenance
