/*
 * Takes a new invoice's id and number by handing the control table's name, retry limits and busy
 * message to the shared takeDocumentNumber.
 */
#include "receivables/invoices/InvoiceNumbering.h"

#include "ui/language/Translate.h"

namespace vorlix::receivables {

std::optional<InvoiceNumber> takeInvoiceNumber(engine::Database& db) {
    const shell::ControlTableAccess access{
        "ARInvCtl.DAT", 100, std::chrono::milliseconds(1),
        _("Unable to open AR Control table exclusively...") + "\n" + _("Please try again later.")};
    return shell::takeDocumentNumber(db, access, "NextInvoiceID", "NextInvoiceNo");
}

}  // namespace vorlix::receivables
