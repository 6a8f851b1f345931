/*
 * Draws a new vendor's number and id together from the one control row, so both counters advance
 * in the same exclusive opening.
 */
#include "payables/VendorNumbering.h"

#include "shell/masters/ControlTable.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

std::optional<VendorNumbers> takeVendorNumbers(engine::Database& db) {
    const shell::ControlTableAccess access{
        "VendCtl.DAT", 150, std::chrono::milliseconds(0),
        _("Unable to open Vendor Control table exclusively...") + "\n" + _("Please try again later.")};
    VendorNumbers numbers{};
    const bool taken = shell::takeFromControlTable(db, access, [&](engine::Table& row) {
        numbers.vendorNo = QString::number(shell::takeNumber(row, "NextVendorNo", 1001));
        numbers.vendorId = shell::takeId(row, "NextVendorID", 10000);
    });
    // Cancelled: the zeroed numbers must not reach the caller as a real vendor.
    if (!taken)
        return std::nullopt;
    return numbers;
}

}  // namespace vorlix::payables
