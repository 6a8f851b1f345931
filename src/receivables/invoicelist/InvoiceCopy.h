// Copy and Copy -ve of the invoices list: a new invoice window filled from a
// stored invoice. The copy takes the customer (with its current terms, taxes
// and currency), warehouse, description, PO and lines; each line takes the
// item's current price and tax codes, and where the price moved the user is
// asked "Use current price?" (No keeps the old one). The reversing copy is
// numbered source + "R" and keeps each line's price, discount and tax codes
// with the quantity negated, so its buckets, taxes and total are the source's
// negatives; it asks nothing and warns of no stock. Payment, printed and
// posted state are never copied; the copy is unsaved until OK, and Cancel
// removes its lines.
#pragma once

#include <QtGlobal>

namespace vorlix::receivables {

class TfrmARInvoice;

enum class InvoiceCopyKind { Same, Reversing };

// REQUIRES: `window` began a new invoice (startNew() answered true). Fills it
// and captions it "New (copied) Invoice". Throws (engine or refusal) when a
// line cannot be stored; the caller then cancels the window, which removes the
// lines stored so far.
void copyInvoiceInto(TfrmARInvoice& window, qint64 sourceId, InvoiceCopyKind kind);

}  // namespace vorlix::receivables
