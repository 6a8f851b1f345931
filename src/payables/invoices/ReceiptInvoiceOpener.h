// The opener "APInvoiceFromReceipt" (id = receipt): the invoice already
// created from the receipt, else a new invoice window filled from it.
#pragma once

#include "ui/windows/WindowRegistry.h"

namespace vorlix::payables {

// After the "APInvoices" right: shows the receipt's invoice when one exists;
// otherwise numbers a new invoice, fills its header and stores its lines from
// the receipt in one transaction, and shows it unsaved, captioned "New
// (created) Invoice", its Cancel removing the lines. A failure is rolled
// back, shown, and the window closed.
ui::WindowRegistry::OpenResult openInvoiceFromReceipt(qint64 receiptId);

}  // namespace vorlix::payables
