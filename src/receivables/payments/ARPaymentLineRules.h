// The rules of an AR payment's invoice lines that need no widget: the
// early-payment discount an invoice offers, the amounts the fill commands put
// on a line, and the checks of a line's amounts before it is stored.
#pragma once

#include "engine/Currency.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vorlix::receivables {

// The discount terms of an invoice.
struct DiscountTerms {
    engine::Currency invoiceAmount;
    double discPC = 0;
    int discDays = 0;
    QDate invoiceDate;
};

// DiscPC percent of the invoice amount, rounded to cents; nullopt without discount terms.
std::optional<engine::Currency> discountAmountOf(const DiscountTerms& terms);
// The invoice date + DiscDays; invalid without discount terms.
QDate discountDateOf(const DiscountTerms& terms);

// A line's amounts; nullopt is an empty cell.
struct LineAmounts {
    std::optional<engine::Currency> payment, discount, writeOff;
    bool operator==(const LineAmounts&) const = default;
};

// "Pay + no discount": the owing paid, nothing else.
LineAmounts payNoDiscount(engine::Currency owing);
// "Pay + take discount": the owing less the discount paid, the discount taken.
LineAmounts payTakeDiscount(engine::Currency owing, std::optional<engine::Currency> discount);
// "Pay + discount if eligible": the discount is taken while its date is not
// before the payment date.
LineAmounts payIfEligible(engine::Currency owing, std::optional<engine::Currency> discount,
                          const QDate& discountDate, const QDate& paymentDate);
// "Write-off": the owing written off.
LineAmounts writeOffAll(engine::Currency owing);

enum class LineCheckKind {
    Refusal,           // an error box; the line stays in edit
    WriteOffQuestion,  // Yes/No: Yes writes `remaining` off and stops, No goes on
    Warning            // "Warning" OK/Cancel with Cancel the default: OK stores the line
};

struct LineAmountCheck {
    LineCheckKind kind = LineCheckKind::Refusal;
    QString column;  // the grid column to focus: "PaymentAmount", "DiscTakenAmount", "WriteOffAmount"
    QString message;
    engine::Currency remaining;  // the amount a WriteOffQuestion offers
};

// The first check of a line's amounts against the invoice's owing that fails,
// starting with the discount; `answeredWriteOff` skips the write-off question
// answered No. nullopt: the line may be stored.
std::optional<LineAmountCheck> checkLineAmounts(engine::Currency owing, const LineAmounts& line,
                                                bool hasWriteOffAccount, bool answeredWriteOff = false);

}  // namespace vorlix::receivables
