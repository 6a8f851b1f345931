// What the AR and AP payment entry windows share: the invoices already on a
// payment, which refuses paying one invoice twice, the text that refuses any
// change to a posted payment, the reference of a reversing copy, and the
// filter of the invoices a line may pay.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace vorlix::ledger {

// Shown when a posted payment is about to change.
QString postedPaymentMessage();

// The reversal's reference: the reference followed by "R", its first 7
// characters when it is longer ("12345678" -> "1234567R", "" -> "R").
QString reversedReference(const QString& reference);

// The party's posted invoices a line may pick (`partyField` = `partyId`): with
// `outstandingOnly`, those still owing plus the line's own `invoiceId` (null
// for none) under `keyField`.
QString invoicesToPayFilter(const QString& partyField, qint64 partyId, const QString& keyField,
                            const QVariant& invoiceId, bool outstandingOnly);

// The invoice and Seq of every stored line of the payment, in the order read.
class PaymentLineIndex {
  public:
    void clear() { lines_.clear(); }
    void add(qint64 invoiceId, int seq) { lines_.append({invoiceId, seq}); }
    void remove(int seq) {
        lines_.removeIf([seq](const Line& line) { return line.seq == seq; });
    }
    // The refusal of `invoiceId` on the line `seq` (0 for a new line) when
    // another line already pays it; `invoiceNo` empty when unknown.
    std::optional<QString> duplicateRefusal(qint64 invoiceId, int seq, const QString& invoiceNo) const;

  private:
    struct Line {
        qint64 invoiceId;
        int seq;
    };
    QList<Line> lines_;
};

}  // namespace vorlix::ledger
