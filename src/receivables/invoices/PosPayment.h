// The point-of-sale payment of an unposted AR invoice: the checks of its OK
// and the amount typed in a money box.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::receivables {

// A money box's text as an amount: empty or not a number reads as 0.
double ParseAmountEdit(const QString& text);

struct PosPayment {
    double amount = 0;
    QVariant paidBy, bankId;  // a PaidByCode and a BankID, or null
    QString reference;
    QVariant currencyId;  // the invoice's
    // Amount 0: no payment, so paid-by, reference and bank are cleared.
    void clearWhenZero();
};

enum class PosField { PaidBy, Reference, Bank };
struct PosRefusal {
    PosField focus;
    QString message;
};

// The first reason to refuse OK for a non-zero amount; nullopt when it may be kept.
std::optional<PosRefusal> posPaymentRefusal(engine::Database& db, const PosPayment& payment,
                                            bool unitedStates);

}  // namespace vorlix::receivables
