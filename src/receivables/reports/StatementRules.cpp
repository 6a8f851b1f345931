/*
 * Works out the balance, description and payment text of a statement line from values passed in,
 * keeping no state between calls; the caller carries the running balance from row to row.
 */
#include "receivables/reports/StatementRules.h"

#include "engine/DisplayFormat.h"
#include "receivables/PaidBy.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

Currency runningBalance(Currency balance, QChar recordType, Currency amount, Currency discount,
                        Currency writeOff) {
    if (recordType == 'I')
        return balance + amount;
    // Discount and write-off settle the debt as cash does: 100 less 50 paid, 2 discount and 1
    // write-off leaves 47. Any other record type leaves the balance alone.
    if (recordType == 'P')
        return balance - amount - discount - writeOff;
    return balance;
}

QString invoiceDescription(const QString& description, Currency amount) {
    if (!description.isEmpty())
        return description;
    return amount < Currency() ? _("Credit Note") : _("Invoice");
}

QString paymentLineText(int paidBy, bool unitedStates, const QVariant& chequeNo, Currency paid,
                        Currency discount, Currency writeOff) {
    QString text = PaidByText(paidBy, unitedStates);
    if (!chequeNo.isNull())
        text += " " + chequeNo.toString().trimmed();
    const auto amount = [](Currency value) { return engine::formatMoney(value, ui::kAmountFormat); };
    // Tested against zero and not for being positive, so a negative amount is shown too.
    if (paid != Currency())
        text += _(" paid ") + amount(paid);
    if (discount != Currency())
        text += _(" discount ") + amount(discount);
    if (writeOff != Currency())
        text += _(" write-off ") + amount(writeOff);
    return text;
}

QDate dueDate(const QDate& invoiceDate, int netDays) {
    return invoiceDate.addDays(netDays);
}

}  // namespace vorlix::receivables
