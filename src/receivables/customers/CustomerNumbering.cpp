/*
 * Draws both counters from the same control row while it is held, and carries them out through a
 * struct that the callback fills by reference.
 */
#include "receivables/customers/CustomerNumbering.h"

#include "shell/masters/ControlTable.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

std::optional<CustomerNumbers> takeCustomerNumbers(engine::Database& db) {
    const shell::ControlTableAccess access{
        "CustCtl.DAT", 150, std::chrono::milliseconds(0),
        _("Unable to open Customer Control table exclusively...") + "\n" + _("Please try again later.")};
    CustomerNumbers numbers{};
    const bool taken = shell::takeFromControlTable(db, access, [&](engine::Table& row) {
        // The counter becomes text here because customerNo is a string, so 1001 is handed out as
        // "1001".
        numbers.customerNo = QString::number(shell::takeNumber(row, "NextCustomerNo", 1001));
        numbers.customerId = shell::takeId(row, "NextCustomerID", 10000);
    });
    if (!taken)
        return std::nullopt;
    return numbers;
}

}  // namespace vorlix::receivables
