// The rules of a payment's invoice lines that need no widget: the amount
// proposed for an invoice and the amount due that a payment may not exceed.
#pragma once

#include "engine/Currency.h"
#include "ledger/common/PaymentEntry.h"

#include <QDate>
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

using ledger::PaymentLineIndex;

}  // namespace vorlix::payables
