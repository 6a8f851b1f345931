// The rules of a customer that need no window: the values of a new customer,
// the checks before it is stored and the currency it keeps once invoices name
// it. Salesman, customer type and currency are looked up as they are now; the
// taxes are not checked (a tax deleted meanwhile does not refuse the save).
#pragma once

#include "receivables/customers/CustomerNumbering.h"
#include "shell/masters/PartyRules.h"

#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
class Dataset;
class Table;
}  // namespace vorlix::engine

namespace vorlix::receivables {

class CustomerRules {
  public:
    explicit CustomerRules(engine::Database& db) : db_(db) {}

    using Problem = shell::PartyProblem;

    // A new customer (in insert): its numbers, the company's default currency
    // and taxes when above 0, statements and backorders on, COD, prepayment
    // and suspension off.
    static void fillNewCustomer(engine::Dataset& customer, const CustomerNumbers& numbers,
                                const engine::Dataset& company);

    // In this order: number, name and currency given; the salesman and the
    // customer type (when named) still exist; then the currency still exists.
    std::optional<Problem> check(const engine::Dataset& customer) const;
    // The checks, then the post and the flush. A number already used (any
    // case) is "Customer no. must be unique". On a problem the customer stays
    // in its state; other engine errors reach the caller.
    std::optional<Problem> save(engine::Table& customer) const;

    // Why the stored customer may not change its currency (any AR invoice,
    // posted or not, is in it), translated; nullopt when it may.
    std::optional<QString> currencyChangeRefusal(qint64 customerId) const;

  private:
    engine::Database& db_;
};

}  // namespace vorlix::receivables
