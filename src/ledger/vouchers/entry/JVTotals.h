// The running debit and credit totals of the voucher being entered and the
// text of the window's totals label.
#pragma once

#include "engine/Currency.h"

#include <QString>

namespace vorlix::ledger {

struct JVTotals {
    engine::Currency debit;   // sum of positive line amounts
    engine::Currency credit;  // sum of the others: zero or negative

    void add(engine::Currency amount);     // to debit when above 0, else to credit
    void remove(engine::Currency amount);  // the reverse of add()
    bool balanced() const;                 // debit + credit is 0 to the cent

    // "Debits: 150.00   Credits: 100.00CR", followed by "   Diff: 50.00CR" when out of balance.
    QString text(bool withDifference = true) const;
};

}  // namespace vorlix::ledger
