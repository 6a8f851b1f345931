/*
 * Joins the given texts, unchanged, with translated fixed sentences, using carriage returns.
 */
#include "ledger/common/ImportMessages.h"

#include "ui/language/Translate.h"

namespace vorlix::ledger {

QString importControlBusy(const QString& unable) {
    return unable + "\r" + _("Please try again later.");
}

QString importDefaultMissing(const QString& missing, const QString& usedFor) {
    // The doubled return leaves a blank line before the purpose.
    return missing + "\r" + _("(menu File | General | Your Company)") + "\r\r" + usedFor;
}

}  // namespace vorlix::ledger
