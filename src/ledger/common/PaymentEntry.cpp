// Shared payment entry pieces: see PaymentEntry.h.
#include "ledger/common/PaymentEntry.h"

#include "ui/language/Translate.h"

namespace vorlix::ledger {

QString postedPaymentMessage() {
    // Each sentence is translated on its own, and the line breaks stay outside the translated
    // texts.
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
    // Cutting to 7 characters first leaves room for the "R", so the result never exceeds 8. A
    // full-length reference already ending in "R" comes back unchanged: "1234567R" stays
    // "1234567R".
    return reference.left(kReferenceSize - 1) + "R";
}

QString invoicesToPayFilter(const QString& partyField, qint64 partyId, const QString& keyField,
                            const QVariant& invoiceId, bool outstandingOnly) {
    const QString party = "(" + partyField + " = " + QString::number(partyId) + ")";
    if (!outstandingOnly)
        return party + " AND (Posted = true)";
    if (invoiceId.isNull())
        return party + " AND (Posted = true) AND (Owing <> 0)";
    // The line's own invoice is joined by OR outside the owing test, so it stays in the list even
    // once nothing is owing on it. Party 7 and invoice 42 give "((party = 7) AND (Posted = true)
    // AND (Owing <> 0)) OR (key = 42)", with the real field names.
    return "(" + party + " AND (Posted = true) AND (Owing <> 0)) OR (" + keyField + " = " +
           QString::number(invoiceId.toLongLong()) + ")";
}

std::optional<QString> PaymentLineIndex::duplicateRefusal(qint64 invoiceId, int seq,
                                                          const QString& invoiceNo) const {
    for (const Line& line : lines_) {
        // A line is no duplicate of itself, so re-entering the same invoice on it passes.
        if (line.invoiceId != invoiceId || line.seq == seq)
            continue;
        if (invoiceNo.isEmpty())
            return _("Invoice is already on this payment");
        return _("Invoice ") + "'" + invoiceNo + "'" + _(" is already on this payment");
    }
    return std::nullopt;
}

}  // namespace vorlix::ledger
