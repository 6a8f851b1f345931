/*
 * Proposes, checks and steps the purge year by plain arithmetic on its arguments, keeping no
 * state.
 */
#include "PurgeYear.h"

#include "platform/Gettext.h"

#include <algorithm>

namespace vorlix::maintenance {

int PurgeYear::proposed(int fiscalYear) {
    return fiscalYear < 1 ? 1997 : fiscalYear - 3;
}

QString PurgeYear::refusal(const QString& text, int fiscalYear, int& year) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return _("Year must be entered");
    bool whole = false;
    const int value = trimmed.toInt(&whole);
    if (!whole)
        return _("'%1' is not a valid integer value").arg(text);
    if (value < 2000)
        return _("Year must be at least 2000");
    // Fiscal year 2010 accepts 2000 to 2009; with 2000 or less no year passes both tests.
    if (value > fiscalYear - 1)
        return _("Year too recent. Must be at least one year before current fiscal year");
    year = value;
    return {};
}

int PurgeYear::stepped(const QString& text, int step) {
    constexpr int kFirst = 2000, kLast = 2050;
    bool whole = false;
    const int value = text.trimmed().toInt(&whole);
    // 2050 stepped by 1 stays 2050; a text that is no number gives 2000 whatever the step.
    return whole ? std::clamp(value + step, kFirst, kLast) : kFirst;
}

}  // namespace vorlix::maintenance
