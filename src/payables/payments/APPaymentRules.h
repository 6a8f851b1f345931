// The rules of the AP payment entry window that need no widget: the id of a new
// payment, what ticking Void does to the date, the caption, the refusal of a
// change to a posted payment and the checks before a save, in the order the
// user is told.
#pragma once

#include "engine/Currency.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/common/PaymentEntry.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::payables {

// NextChequeID of "APChqCtl.DAT", advanced by one; ids begin at 1. Tried 100
// times 1 ms apart, then Retry/Cancel; nullopt after Cancel.
std::optional<qint64> takeAPChequeId(engine::Database& db);

// The payment date and period after Void is ticked (both cleared) or unticked (today).
struct PaymentDate {
    QDate date;
    ledger::FiscalPeriod period;  // {0, 0}: empty
};
PaymentDate dateAfterVoidClick(bool voidTicked, const QDate& today, int yearEndMonth);

// The window title; paidBy 0 is no method yet.
QString paymentCaption(bool isNew, int paidBy, const QString& chequeNo);

using ledger::postedPaymentMessage;

enum class PaymentFocus { Bank, Lines, Vendor, PaidBy, ChequeNo, ChequeDate, Period, Year };

struct PaymentRefusal {
    PaymentFocus focus;
    QString message;
    bool warningOnly = false;  // OK/Cancel with Cancel the default: OK goes on
};

// Warnings the user has already let pass in this save.
struct AnsweredWarnings {
    bool period = false, negativeAmount = false, futureDate = false;
};

struct APPaymentHeader {
    bool posted = false;
    bool isVoid = false;
    qint64 vendorId = 0;  // 0: empty
    qint64 bankId = 0;    // 0: empty
    int paidBy = 0;       // 0: empty
    QString chequeNo;
    QDate chequeDate;
    ledger::FiscalPeriod period;  // 0: empty
    int lineCount = 0;
    std::optional<engine::Currency> chequeAmount;  // nullopt: empty
    bool bankExists = false;
    QVariant bankCurrencyId, vendorCurrencyId;
};

// The first reason not to store `payment`; nullopt when it may be stored.
std::optional<PaymentRefusal> checkAPPayment(const APPaymentHeader& payment,
                                             const ledger::CompanyPeriods& company, const QDate& today,
                                             const AnsweredWarnings& answered = {});

}  // namespace vorlix::payables
