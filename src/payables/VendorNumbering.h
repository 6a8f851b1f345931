// The number and internal id of a new vendor, taken from "VendCtl.DAT" the
// moment the vendor is begun: abandoning the vendor leaves a gap in both.
#pragma once

#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::payables {

struct VendorNumbers {
    QString vendorNo;  // NextVendorNo, restarted at 1001 when below it or above 10,000,000
    qint64 vendorId;   // NextVendorID, 10000 when the counter is 0
};

// Opens "VendCtl.DAT" exclusively (150 tries without pause, then the
// Retry/Cancel question "Unable to open Vendor Control table exclusively..."),
// hands out the numbers and advances the counters. nullopt when the user chose
// Cancel.
std::optional<VendorNumbers> takeVendorNumbers(engine::Database& db);

}  // namespace vorlix::payables
