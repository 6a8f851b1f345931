// The rules of the AR payment entry window that need no widget: the id of a new
// payment, the caption, the "Paid by:" entries and the checks before a save, in
// the order the user is told.
#pragma once

#include "engine/Currency.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/common/PaymentEntry.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::receivables {

// NextPaymentID of "ARPmtCtl.DAT", advanced by one; ids begin at 1. Tried 100
// times 1 ms apart, then Retry/Cancel; nullopt after Cancel.
std::optional<qint64> takeARPaymentId(engine::Database& db);

// "New Payment" for a new payment without a reference, else "Payment " + reference.
QString paymentCaption(bool isNew, const QString& chequeNo);

// The "Paid by:" entries; entry i shows PaidBy i + 1.
QStringList paidByEntries();

using ledger::postedPaymentMessage;

enum class PaymentFocus { Bank, Customer, Reference, Date, Period, Year, Lines, Amount };

enum class PaymentCheckKind {
    Refusal,        // an error box; the save ends
    Warning,        // "Warning" OK/Cancel with Cancel the default: OK goes on with the next check
    AmountQuestion  // "Amount is ... Is this correct?": Yes fills the amount with the lines' total, the save
                    // ends
};

struct PaymentCheck {
    int number = 0;  // its place in the series; a warning answered OK goes on after it
    PaymentCheckKind kind = PaymentCheckKind::Refusal;
    PaymentFocus focus = PaymentFocus::Bank;
    QString message;
};

// What the checks read, gathered from the payment, its lines and the lookup tables.
struct ARPaymentFacts {
    qint64 customerId = 0;  // 0: empty
    qint64 bankId = 0;      // 0: empty
    int paidBy = 0;
    QString chequeNo;
    QDate paymentDate;
    ledger::FiscalPeriod period;  // 0: empty
    int lineCount = 0;
    std::optional<engine::Currency> chequeAmount;  // nullopt: empty
    engine::Currency linesTotal;
    bool bankExists = false;
    QVariant bankCurrencyId, customerCurrencyId;
};

// The first check from `from` on that the payment fails; nullopt when it may be stored.
std::optional<PaymentCheck> firstFailingCheck(const ARPaymentFacts& payment,
                                              const ledger::CompanyPeriods& company, const QDate& today,
                                              int from = 1);

}  // namespace vorlix::receivables
