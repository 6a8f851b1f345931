/*
 * Gathers what the import has to tell the user, and turns unmatched numbers and the
 * retained-earnings choice into translated lines.
 */
#include "ImportReport.h"

#include "ui/language/Translate.h"

#include <algorithm>

namespace vorlix::maintenance {

void ImportReport::addUnmatched(const UnmatchedAccount& account) {
    // File, field and number must all be equal, so one number missing in two fields gives two
    // entries, while a thousand rows with the same gap give one.
    if (std::find(unmatched.begin(), unmatched.end(), account) == unmatched.end())
        unmatched.push_back(account);
}

QStringList ImportReport::summary() const {
    QStringList lines;
    for (const UnmatchedAccount& a : unmatched)
        lines << _("%1: account %2 (%3) was not found; the account was left empty.")
                     .arg(a.file, a.number, a.field);
    if (retainedEarnings) {
        lines << _("Account %1 %2 was marked as the retained earnings account.")
                     .arg(retainedEarnings->number, retainedEarnings->name);
        if (retainedEarnings->othersLeftUnmarked > 0)
            lines << _("Other Equity accounts left unmarked: %1.").arg(retainedEarnings->othersLeftUnmarked);
    }
    return lines;
}

}  // namespace vorlix::maintenance
