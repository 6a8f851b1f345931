// The rules of a payment's invoice lines that need no widget: the amount
// proposed for an invoice, the amount due that a payment may not exceed, and the
// invoices already on the payment.
#pragma once

#include "engine/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vorlix::payables {

// What the invoice table says about the invoice of a line.
struct LineInvoice {
    engine::Currency owing;
    engine::Currency discountAmount;
    QDate discountDate;  // invalid: empty, earlier than any date
    bool discountTaken = false;
};

// Owing less the discount while the discount date is not before the payment
// date and the discount was not taken; otherwise Owing.
engine::Currency proposedAmount(const LineInvoice& invoice, const QDate& paymentDate);
// As proposedAmount, whether the discount was taken or not.
engine::Currency amountDue(const LineInvoice& invoice, const QDate& paymentDate);
// The refusal of `payment` beyond `due` in due's direction; a payment the
// other way passes.
std::optional<QString> paymentAmountRefusal(engine::Currency payment, engine::Currency due);

// The invoice and Seq of every line of the payment, in the order read.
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

}  // namespace vorlix::payables
