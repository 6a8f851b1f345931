// The purge year: the first year whose data stays. Everything purged has a
// GLYear below it.
#pragma once

#include <QString>

namespace vorlix::maintenance {

struct PurgeYear {
    // Three years before the fiscal year; 1997 (which is refused) without one.
    static int proposed(int fiscalYear);
    // The user's message refusing `text` as purge year, empty when accepted
    // (and then `year` holds it). The latest accepted year is fiscalYear - 1.
    static QString refusal(const QString& text, int fiscalYear, int& year);
    // The year the up-down arrows show after a step from `text`: within 2000
    // to 2050; from a text that is no year, 2000.
    static int stepped(const QString& text, int step);
};

}  // namespace vorlix::maintenance
