// Shared payment entry pieces: see PaymentEntry.h.
#include "ledger/common/PaymentEntry.h"

#include "ui/language/Translate.h"

namespace vorlix::ledger {

QString postedPaymentMessage() {
    return _("Posted payments cannot be changed...") + "\n\n" +
           _("To undo a payment after posting, you must \"reverse\" it (enter it again with the opposite "
             "amount).") +
           "\n" +
           _("To select fully paid invoices on the new payment: right-click on the invoice section and "
             "deselect "
             "\"Outstanding\".");
}

QString reversedReference(const QString& reference) {
    constexpr int kReferenceSize = 8;  // ChequeNo of both payment tables
    return reference.left(kReferenceSize - 1) + "R";
}

std::optional<QString> PaymentLineIndex::duplicateRefusal(qint64 invoiceId, int seq,
                                                          const QString& invoiceNo) const {
    for (const Line& line : lines_) {
        if (line.invoiceId != invoiceId || line.seq == seq)
            continue;
        if (invoiceNo.isEmpty())
            return _("Invoice is already on this payment");
        return _("Invoice ") + "'" + invoiceNo + "'" + _(" is already on this payment");
    }
    return std::nullopt;
}

}  // namespace vorlix::ledger
