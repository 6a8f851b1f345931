/*
 * Keeps debits and credits as two signed sums, so that adding them gives the balance.
 */
#include "ledger/vouchers/entry/JVTotals.h"

#include "shell/services/Rounding.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

void JVTotals::add(engine::Currency amount) {
    (amount > engine::Currency() ? debit : credit) += amount;
}

// The sign picks the same side as in add(), so pass the line's old amount, not its new one.
void JVTotals::remove(engine::Currency amount) {
    (amount > engine::Currency() ? debit : credit) -= amount;
}

bool JVTotals::balanced() const {
    return shell::RoundCents((debit + credit).toDouble()) == 0.0;
}

QString JVTotals::text(bool withDifference) const {
    QString text = _("Debits: ") + engine::formatNumber(debit.toDouble(), ui::kAmountFormat) + _("   Credits: ") +
                   engine::formatNumber(credit.toDouble(), ui::kBalanceFormat);
    // Debit 150.00 and credit -100.00 sum to 50.00; negated, that shows the 50.00 credit still
    // missing.
    if (withDifference && debit + credit != engine::Currency())
        text += _("   Diff: ") + engine::formatNumber((-(debit + credit)).toDouble(), ui::kBalanceFormat);
    return text;
}

}  // namespace vorlix::ledger
