// The number and internal id of a new customer, taken from "CustCtl.DAT" the
// moment the customer is begun: abandoning the customer leaves a gap in both.
#pragma once

#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::receivables {

struct CustomerNumbers {
    QString customerNo;  // NextCustomerNo, restarted at 1001 when below it or above 10,000,000
    qint64 customerId;   // NextCustomerID, 10000 when the counter is 0
};

// Opens "CustCtl.DAT" exclusively (150 tries without pause, then the
// Retry/Cancel question "Unable to open Customer Control table
// exclusively..."), hands out the numbers and advances the counters. nullopt
// when the user chose Cancel.
std::optional<CustomerNumbers> takeCustomerNumbers(engine::Database& db);

}  // namespace vorlix::receivables
