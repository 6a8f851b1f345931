// The values a customer statement works out per line: the balance brought
// forward, the running balance, the line's description and the text of a
// payment applied to an unpaid invoice.
#pragma once

#include "engine/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace vorlix::receivables {

using engine::Currency;

// Posted invoices before the start date less the posted applications before it.
struct BalanceForward {
    Currency invoices, payments, discounts, writeOffs;
    Currency balance() const { return invoices - payments - discounts - writeOffs; }
};

// An invoice row ('I') adds its amount, a payment row ('P') takes off its
// amount, discount and write-off.
Currency runningBalance(Currency balance, QChar recordType, Currency amount, Currency discount,
                        Currency writeOff);

// The invoice's own description, else "Invoice" or, for a negative amount, "Credit Note".
QString invoiceDescription(const QString& description, Currency amount);

// "Cheque 123 paid 100.00 discount 2.00 write-off 1.00": the way of payment,
// the cheque number when there is one and each amount that is not 0.
QString paymentLineText(int paidBy, bool unitedStates, const QVariant& chequeNo, Currency paid,
                        Currency discount, Currency writeOff);

// The invoice date plus the net days.
QDate dueDate(const QDate& invoiceDate, int netDays);

}  // namespace vorlix::receivables
