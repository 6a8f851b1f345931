// The AR payments list's display fields, shared by the list and its register:
// customer number, name, phone and e-mail, the period as "5/2026", the paid-by
// text, Posted and Reconciled as Yes/No; newest first.
#pragma once

namespace vorlix::engine {
class Table;
}

namespace vorlix::receivables {

// The list's sort orders: date then reference, both descending; reference.
inline constexpr const char* kPaymentsByDate = "PaymentDateChequeNoDESC";
inline constexpr const char* kPaymentsByReference = "ChequeNo";

// REQUIRES: `t` is a closed "ARPmt" table.
void prepareARPaymentListTable(engine::Table& t);

}  // namespace vorlix::receivables
