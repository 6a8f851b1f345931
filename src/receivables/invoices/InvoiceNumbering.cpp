#include "receivables/invoices/InvoiceNumbering.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "shell/masters/ControlTable.h"
#include "ui/Translate.h"

namespace vorlix::receivables {

std::optional<InvoiceNumber> takeInvoiceNumber(engine::Database& db) {
    const shell::ControlTableAccess access{
        "ARInvCtl.DAT", 100, std::chrono::milliseconds(1),
        _("Unable to open AR Control table exclusively...") + "\n" + _("Please try again later.")};
    InvoiceNumber taken;
    while (taken.id == 0) {
        const bool held = shell::takeFromControlTable(db, access, [&](engine::Table& row) {
            engine::Field& nextId = row.fieldByName("NextInvoiceID");
            taken.id = nextId.asInteger();
            nextId.setValue(taken.id + 1);
            taken.number = QString::number(shell::takeNumber(row, "NextInvoiceNo", 1));
        });
        if (!held)
            return std::nullopt;
    }
    return taken;
}

}  // namespace vorlix::receivables
