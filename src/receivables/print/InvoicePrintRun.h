// One print run of AR invoices: the print dialog with the company's copy
// count, the invoices held while they print (the whole "ARInv.DAT" for a
// batch, the one invoice's record otherwise), every copy printed whole, and,
// unless it is a reprint, the question whether the printout is good, after
// which each invoice is marked printed on its own.
//
//   Idle --run()--> [print dialog] --cancelled--> KeepOpen
//                         |
//                   [lock] --refused--> Cancelled (nothing printed)
//                         |
//                   [print copies, release lock]
//                         |--reprint or "No"--> Cancelled
//                         v
//                   [mark each invoice] --> Printed
#pragma once

#include "receivables/print/ARInvoicePrintData.h"
#include "receivables/print/InvoiceLayoutSettings.h"

#include <functional>
#include <optional>

namespace vorlix::receivables {

class InvoicePrintRun {
  public:
    enum class Result {
        Printed,    // marked printed as confirmed: the caller refreshes its list
        Cancelled,  // nothing to do, refused, a reprint, or the printout was not good
        KeepOpen,   // the print dialog was cancelled: the user may try again
    };

    // `invoiceId`: one invoice, printed or not; none: every unprinted invoice.
    // The lookup data module must exist.
    InvoicePrintRun(engine::Database& db, std::optional<qint64> invoiceId);

    // The invoices to print (counted at construction).
    int count() const { return count_; }
    ARInvoicePrintData& data() { return data_; }

    // Told what the run is doing: a text for the dialog's label and the progress.
    std::function<void(const QString& status)> onStatus;
    std::function<void(int done, int total)> onProgress;

    // Prints with `settings` on the printer chosen in the print dialog;
    // `copies` is the company's count (below 1 offers one copy). A reprint
    // never asks and never marks.
    Result run(const InvoiceLayoutSettings& settings, int copies, bool reprint);

  private:
    struct Invoice {
        qint64 id;
        QString number;
    };
    std::vector<Invoice> invoices();
    void markPrinted(const std::vector<Invoice>& invoices);
    void status(const QString& text);

    engine::Database& db_;
    ARInvoicePrintData data_;
    int count_ = 0;
};

}  // namespace vorlix::receivables
