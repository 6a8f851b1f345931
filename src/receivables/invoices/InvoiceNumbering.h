// The id and number of a new AR invoice, taken from "ARInvCtl.DAT".
#pragma once

#include "shell/masters/ControlTable.h"

#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::receivables {

using InvoiceNumber = shell::DocumentNumber;

// NextInvoiceID and NextInvoiceNo, each advanced by one; the number restarts at
// 1 when the counter is 0, negative or past 10,000,000. A pass that yields id 0
// (the row was just created) is repeated. The control table is tried 100 times
// 1 ms apart, then the user is asked Retry/Cancel; nullopt after Cancel.
std::optional<InvoiceNumber> takeInvoiceNumber(engine::Database& db);

}  // namespace vorlix::receivables
