// AR payment entry rules: see ARPaymentRules.h.
#include "receivables/payments/ARPaymentRules.h"

#include "engine/DisplayFormat.h"
#include "receivables/PaidBy.h"
#include "shell/Globals.h"
#include "shell/masters/ControlTable.h"
#include "ui/language/Translate.h"

#include <functional>

namespace vorlix::receivables {

using engine::Currency;

namespace {

// The exact country name decides between the "check" and "cheque" wording, both in the reference
// message and in the "Paid by:" entries.
bool unitedStates() {
    return shell::UserCountry == "United States";
}

QString paymentAmountText(Currency x) {
    return engine::formatMoney(x, "#,###,##0.00#");
}

// The label arrives with its quotation marks already in it; none are added here.
QString mustHaveValue(const QString& quotedLabel) {
    return _("Field ") + quotedLabel + _(" must have a value");
}

QString currencyMessage() {
    return _("Bank must be same currency as customer.") + "\n\n" +
           _("If you don't have an actual bank account for this currency, you can set up") + " " +
           _("a bank for this currency that links to a bank GL account for this currency.") + "\n" +
           _("menu File | General | Banks") + "\n\n" +
           _("Unpost and adjust the payment JV (or enter a separate JV) to move the amount") + " " +
           _("to your real bank GL account and enter the difference due to the exchange rate.") + " " +
           _("The balancing entry goes to the 'Gain/Loss on Exchange' GL account.");
}

QString referenceMessage() {
    return _("'Reference'") + (unitedStates() ? _(" must be entered (check number) if paid by check")
                                              : _(" must be entered (cheque number) if paid by cheque"));
}

QString amountMismatch(Currency amount, Currency lines) {
    const Currency d = amount - lines;
    return _("Amount does not match the total of the invoice payments (Payment column): ") +
           paymentAmountText(lines) + "\n" + _("If the amount ") + paymentAmountText(amount) +
           (d > Currency() ? _(" is correct, increase the invoice payment(s) by ") + paymentAmountText(d)
                           : _(" is correct, decrease the invoice payment(s) by ") + paymentAmountText(-d));
}

// Null matches only null. The null states are compared first, because toLongLong reads an empty id
// as 0 and would make it equal to a real id 0.
bool sameId(const QVariant& a, const QVariant& b) {
    return a.isNull() == b.isNull() && (a.isNull() || a.toLongLong() == b.toLongLong());
}

}  // namespace

std::optional<qint64> takeARPaymentId(engine::Database& db) {
    const shell::ControlTableAccess access{
        "ARPmtCtl.DAT", 100, std::chrono::milliseconds(1),
        _("Unable to open AR Control table exclusively...") + "\n" + _("Please try again later.")};
    qint64 id = 0;
    // The callback stores the id while the control row is at hand. When the call returns false,
    // the starting 0 is not passed on as an id; the caller gets nullopt and has to give up the new
    // payment.
    if (!shell::takeFromControlTable(
            db, access, [&](engine::Table& row) { id = shell::takeId(row, "NextPaymentID", 1); }))
        return std::nullopt;
    return id;
}

// isNew counts only while the reference is empty: a new payment with reference 1001 is already
// "Payment 1001".
QString paymentCaption(bool isNew, const QString& chequeNo) {
    if (isNew && chequeNo.isEmpty())
        return _("New Payment");
    return _("Payment ") + chequeNo;
}

QStringList paidByEntries() {
    QStringList entries;
    // The position in the list stands for the code, so the codes must run upward without a gap;
    // leaving one out would shift all later entries against their PaidBy values.
    for (int code = 1; code <= 7; ++code)
        entries << PaidByText(code, unitedStates());
    return entries;
}

// Runs the checks in a fixed order and stops at the first failure, so one problem is told at a
// time. After a warning is accepted, the caller passes its number plus one as `from`: 13 after
// warning 12. After warning 17 it passes 18, the loop has nothing left to run, and the payment may
// be stored.
std::optional<PaymentCheck> firstFailingCheck(const ARPaymentFacts& p, const ledger::CompanyPeriods& company,
                                              const QDate& today, int from) {
    using K = PaymentCheckKind;
    using F = PaymentFocus;
    const int key = ledger::PeriodKey(p.period);
    const auto outside = [key](const ledger::PeriodRange& r) { return !r.contains(key); };
    // Each check carries its own number as a literal, which must equal its place in this array
    // counted from 1. Inserting or moving a check means renumbering those behind it, or a resumed
    // run would skip or repeat one.
    const std::function<std::optional<PaymentCheck>()> checks[] = {
        [&]() -> std::optional<PaymentCheck> {
            if (p.bankId == 0)
                return PaymentCheck{1, K::Refusal, F::Bank, mustHaveValue(_("'Bank'"))};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            if (p.customerId == 0)
                return PaymentCheck{2, K::Refusal, F::Customer, _("'Customer'") + _(" must be entered")};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            // Only PaidBy 2 needs a reference, and one made of spaces counts as empty.
            if (p.paidBy == 2 && p.chequeNo.trimmed().isEmpty())
                return PaymentCheck{3, K::Refusal, F::Reference, referenceMessage()};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            if (!p.bankExists)
                return PaymentCheck{4, K::Refusal, F::Bank, _("Bank no longer exists")};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            // Two empty currency ids agree, while an empty one against a filled one is refused.
            if (!sameId(p.bankCurrencyId, p.customerCurrencyId))
                return PaymentCheck{5, K::Refusal, F::Bank, currencyMessage()};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            if (!p.paymentDate.isValid())
                return PaymentCheck{6, K::Refusal, F::Date, mustHaveValue(_("'Payment Date'"))};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            // Comes before the year comparison in check 9, which could not catch a positive year
            // against an undefined fiscal year of 0.
            if (company.fiscalYear == 0)
                return PaymentCheck{7, K::Refusal, F::Period,
                                    ledger::periodCheckMessage(ledger::PeriodCheck::FiscalYearUndefined)};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            // An empty year is 0 and would also fail the next check; testing it first gives the
            // user the message that fits.
            if (p.period.year == 0)
                return PaymentCheck{8, K::Refusal, F::Year, mustHaveValue("'" + _("Year of Period") + "'")};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            if (p.period.year < company.fiscalYear)
                return PaymentCheck{9, K::Refusal, F::Period,
                                    ledger::periodCheckMessage(ledger::PeriodCheck::BeforeFiscalYear)};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            if (p.period.period == 0)
                return PaymentCheck{10, K::Refusal, F::Period, mustHaveValue("'" + _("Period") + "'")};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            if (outside(company.allowed))
                return PaymentCheck{11, K::Refusal, F::Period,
                                    ledger::periodCheckMessage(ledger::PeriodCheck::OutsideAllowed)};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            // Reached only for a period inside the allowed range, so this narrower doubt may be
            // waved through with OK.
            if (outside(company.expected))
                return PaymentCheck{12, K::Warning, F::Period,
                                    ledger::periodCheckMessage(ledger::PeriodCheck::OutsideExpected)};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            if (p.lineCount == 0)
                return PaymentCheck{13, K::Refusal, F::Lines, _("Invoices have not been selected")};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            // Tests for an empty amount, not for zero: an entered 0.00 passes here and is compared
            // with the lines' total in the next check.
            if (!p.chequeAmount)
                return PaymentCheck{
                    14, K::AmountQuestion, F::Amount,
                    _("Amount is ") + paymentAmountText(p.linesTotal) + "\n" + _("Is this correct?")};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            // The dereference relies on check 14 having stopped an empty amount, so a run must not
            // start at 15 unless an amount is present.
            if (*p.chequeAmount != p.linesTotal)
                return PaymentCheck{15, K::Refusal, F::Amount, amountMismatch(*p.chequeAmount, p.linesTotal)};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            // The thirtieth day itself still passes: with today 1 March, 31 March goes on to the
            // warning below and 1 April is refused. The refusal stands before the warning so that
            // nobody confirms a date that is then turned down.
            if (p.paymentDate > today.addDays(30))
                return PaymentCheck{16, K::Refusal, F::Date, _("Payment date is too far in the future")};
            return std::nullopt;
        },
        [&]() -> std::optional<PaymentCheck> {
            if (p.paymentDate > today)
                return PaymentCheck{17, K::Warning, F::Date, _("Payment Date is a future date.")};
            return std::nullopt;
        },
    };
    // A `from` below 1 is raised to 1, which keeps the index n - 1 from going negative.
    for (int n = qMax(from, 1); n <= int(std::size(checks)); ++n)
        if (auto failed = checks[n - 1]())
            return failed;
    return std::nullopt;
}

}  // namespace vorlix::receivables
