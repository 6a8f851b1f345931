// The invoices list's Delete: an unposted invoice goes with its lines in one
// transaction after "Delete invoice '1234'?"; a posted one is never deleted:
// when something was paid on it the user is offered a reversing invoice,
// otherwise told to unpost it first.
#pragma once

namespace vorlix::engine {
class Table;
}

namespace vorlix::receivables {

enum class InvoiceDeleteOutcome { Abandoned, Deleted, ReverseWanted };

// REQUIRES: `invoices` stands on an invoice ("ARInv"). Its record lock is
// taken first, so an invoice another workstation is editing raises the
// engine's error (10258) before anything is asked of the rows. Deleted: the
// table has been refreshed. Engine errors reach the caller after the rollback.
InvoiceDeleteOutcome deleteCurrentInvoice(engine::Table& invoices);

}  // namespace vorlix::receivables
