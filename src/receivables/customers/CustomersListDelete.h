// Deletion of a customer from the customers list. A customer named by any
// invoice, posted and paid included, stays. Otherwise its balance row, each of
// its contacts and the customer row go in one transaction: a contact locked by
// another workstation, or any other error, leaves everything in place.
#pragma once

#include <QString>
#include <functional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::receivables {

class CustomerDelete {
public:
    explicit CustomerDelete(engine::Database& db) : db_(db) {}

    // "Delete '1001: Acme Ltd.'?"
    static QString question(const QString& number, const QString& name);

    // Throws std::runtime_error with "Unable to delete 'number: name'..." CR
    // "Invoice(s) exist for this customer" when an invoice names the customer.
    // Then, in one transaction: removes the CBalance row, deletes each CContact
    // row through its record lock, and calls deleteRow, which deletes the
    // customer row itself. Any error rolls everything back and travels on; a
    // deleteRow that returns with the row still there (its table's error
    // handler ended the delete) rolls back too, and the answer is false.
    bool run(qint64 customerId, const QString& number, const QString& name, const std::function<void()>& deleteRow);

private:
    engine::Database& db_;
};

}  // namespace vorlix::receivables
