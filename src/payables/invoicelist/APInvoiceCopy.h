// Copy and Copy -ve of the AP invoice list: a new entry window filled from a
// stored invoice (vendor, description, amount, PO number, discount and every
// line; Copy -ve negates the amounts and numbers it "<no>R"). The lines are
// stored in one transaction; the header only when the user saves it, and
// Cancel in the window removes the copied lines again.
#pragma once

#include <QtGlobal>

namespace vorlix::engine {
class Database;
}

namespace vorlix::payables {

class TfrmAPInvoice;

enum class CopyKind { Copy, Reversing };

// Returns the filled window, not yet shown (the caller shows it); nullptr when
// the invoice is gone or the user gave up the numbering. Throws
// std::runtime_error for a vendor now missing or suspended and for what the
// engine refuses: nothing of the copy is stored and no window is left then.
TfrmAPInvoice* copyAPInvoice(engine::Database& db, qint64 sourceId, CopyKind kind);

}  // namespace vorlix::payables
