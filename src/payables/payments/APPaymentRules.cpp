// AP payment entry rules: see APPaymentRules.h.
#include "payables/payments/APPaymentRules.h"

#include "payables/common/PaidBy.h"
#include "shell/masters/ControlTable.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

using engine::Currency;

// The id is taken inside the callback handed to takeFromControlTable. When that call reports false
// the result is nullopt, so the starting 0 is not handed out as an id.
std::optional<qint64> takeAPChequeId(engine::Database& db) {
    const shell::ControlTableAccess access{
        "APChqCtl.DAT", 100, std::chrono::milliseconds(1),
        _("Unable to open AP Control table exclusively...") + "\n" + _("Please try again later.")};
    qint64 id = 0;
    if (!shell::takeFromControlTable(db, access,
                                     [&](engine::Table& row) { id = shell::takeId(row, "NextChequeID", 1); }))
        return std::nullopt;
    return id;
}

// Ticking gives an invalid date and period {0, 0}, which is the state checkVoid demands. Unticking
// derives the period from today and the company's year-end month, so date and period agree.
PaymentDate dateAfterVoidClick(bool voidTicked, const QDate& today, int yearEndMonth) {
    if (voidTicked)
        return {};
    return {today, ledger::fiscalPeriodOf(today, yearEndMonth)};
}

// A new payment with no method yet gets the bare title, even if a number is given. Otherwise the
// method's text follows the prefix, then the number if there is one: number 1042 ends the title
// with " 1042".
QString paymentCaption(bool isNew, int paidBy, const QString& chequeNo) {
    if (isNew && paidBy == 0)
        return _("New Payment");
    QString caption = (isNew ? _("New Payment: ") : _("Payment: ")) + paidByText(paidBy);
    // Method 2 is the cheque, the one method for which an empty number is pointed out in the
    // title; the others simply end after the method's text.
    if (paidBy == 2 && chequeNo.isEmpty())
        return caption + _(" (not yet printed)");
    if (!chequeNo.isEmpty())
        caption += " " + chequeNo;
    return caption;
}

namespace {

QString mustBeEntered(const QString& label) {
    return label + _(" must be entered");
}

// Decided by the word in use for a cheque, so the messages below match the spelling shown
// elsewhere. Whole sentences are chosen, not a word put into one, because each is translated as a
// unit.
bool isUnitedStates() {
    return chequeWord() == "Check";
}

// A void payment records a used cheque number and nothing more, so the tests run the opposite way
// to those of a normal payment: lines, vendor, date and period must be empty, while method 2 and a
// number are required.
std::optional<PaymentRefusal> checkVoid(const APPaymentHeader& p) {
    const bool us = isUnitedStates();
    if (p.lineCount > 0)
        return PaymentRefusal{PaymentFocus::Lines, _("Invoices must not be entered if \"Void\" selected")};
    if (p.vendorId != 0)
        return PaymentRefusal{PaymentFocus::Vendor, _("Vendor must not be entered if \"Void\" selected")};
    if (p.paidBy != 2)
        return PaymentRefusal{PaymentFocus::PaidBy,
                              us ? _("Paid By must be \"Check\" if \"Void\" selected")
                                 : _("Paid By must be \"Cheque\" if \"Void\" selected")};
    if (p.chequeNo.isEmpty())
        return PaymentRefusal{PaymentFocus::ChequeNo,
                              us ? _("Check no. must be entered if \"Void\" selected")
                                 : _("Cheque no. must be entered if \"Void\" selected")};
    if (p.chequeDate.isValid())
        return PaymentRefusal{PaymentFocus::ChequeDate,
                              _("Payment Date must not be entered if \"Void\" selected")};
    // Either half being filled in is enough to refuse, so year 2024 with period 0 does not pass.
    if (p.period.year != 0 || p.period.period != 0)
        return PaymentRefusal{PaymentFocus::Period, _("GL Period must not be entered if \"Void\" selected")};
    return std::nullopt;
}

QString currencyMessage() {
    return _("Bank must be same currency as vendor.") + "\n\n" +
           _("If you don't have an actual bank account for this currency, you can set up") + " " +
           _("a bank for this currency that links to a bank GL account for this currency.") + "\n" +
           _("menu File | General | Banks") + "\n\n" +
           _("Unpost and adjust the payment JV (or enter a separate JV) to move the amount") + " " +
           _("to your real bank GL account and enter the difference due to the exchange rate.") + " " +
           _("The balancing entry goes to the 'Gain/Loss on Exchange' GL account.");
}

}  // namespace

// Returns at the first failure, and the order carries meaning: later tests rely on earlier ones
// having passed. A warning is returned like a refusal but with warningOnly set; the save gets past
// it when the check is repeated with the matching flag in `answered`.
std::optional<PaymentRefusal> checkAPPayment(const APPaymentHeader& p, const ledger::CompanyPeriods& company,
                                             const QDate& today, const AnsweredWarnings& answered) {
    if (p.bankId == 0)
        return PaymentRefusal{PaymentFocus::Bank, mustBeEntered(_("'Bank'"))};
    // A posted payment needs nothing beyond its bank, so the period and date tests below do not
    // stop it when its period has since fallen out of range.
    if (p.posted)
        return std::nullopt;
    // Must branch off here: a void payment has no vendor, date or period, and the tests below
    // would refuse it for that.
    if (p.isVoid)
        return checkVoid(p);
    if (p.vendorId == 0)
        return PaymentRefusal{PaymentFocus::Vendor, mustBeEntered(_("'Vendor'"))};
    if (p.paidBy == 0)
        return PaymentRefusal{PaymentFocus::PaidBy, mustBeEntered(_("'Paid by'"))};
    // Comes before the currency comparison so that a deleted bank is reported as such and not as a
    // currency mismatch.
    if (!p.bankExists)
        return PaymentRefusal{PaymentFocus::Bank, _("Bank no longer exists")};
    if (p.bankCurrencyId != p.vendorCurrencyId)
        return PaymentRefusal{PaymentFocus::Bank, currencyMessage()};
    if (!p.chequeDate.isValid())
        return PaymentRefusal{PaymentFocus::ChequeDate, mustBeEntered(_("'Payment Date'"))};
    if (company.fiscalYear == 0)
        return PaymentRefusal{PaymentFocus::Period,
                              ledger::periodCheckMessage(ledger::PeriodCheck::FiscalYearUndefined)};
    if (p.period.year == 0)
        return PaymentRefusal{PaymentFocus::Year, mustBeEntered("'" + _("Year of Period") + "'")};
    if (p.period.year < company.fiscalYear)
        return PaymentRefusal{PaymentFocus::Period,
                              ledger::periodCheckMessage(ledger::PeriodCheck::BeforeFiscalYear)};
    if (p.period.period == 0)
        return PaymentRefusal{PaymentFocus::Period, mustBeEntered("'" + _("Period") + "'")};
    const ledger::PeriodCheck range = ledger::checkPeriod(p.period, company);
    // An answered OutsideExpected falls through to the remaining tests, whereas OutsideAllowed
    // stops the save regardless of the answer.
    if (range == ledger::PeriodCheck::OutsideAllowed ||
        (range == ledger::PeriodCheck::OutsideExpected && !answered.period))
        return PaymentRefusal{PaymentFocus::Period, ledger::periodCheckMessage(range),
                              range == ledger::PeriodCheck::OutsideExpected};
    if (p.lineCount == 0)
        return PaymentRefusal{PaymentFocus::Lines, _("Invoices have not been selected")};
    // An empty amount counts as not negative; the test for a value also guards the dereference.
    const bool negative = p.chequeAmount && *p.chequeAmount < Currency();
    // Stands before the general warning because it cannot be waved through. A cheque of -25.00
    // without a number is refused here; once the number is entered, the same amount only raises
    // the warning below.
    if (negative && p.paidBy == 2 && p.chequeNo.isEmpty())
        return PaymentRefusal{PaymentFocus::ChequeNo,
                              isUnitedStates()
                                  ? _("Check no. must be entered if paid by check with a minus amount")
                                  : _("Cheque no. must be entered if paid by cheque with a minus amount")};
    if (negative && !answered.negativeAmount)
        return PaymentRefusal{PaymentFocus::Lines, _("Payment Amount is less than zero."), true};
    // The 30-day limit precedes the future-date warning, so accepting that warning does not lift
    // the limit. Day 30 itself is still only a warning.
    if (p.chequeDate > today.addDays(30))
        return PaymentRefusal{PaymentFocus::ChequeDate, _("Payment date is too far in the future")};
    if (p.chequeDate > today && !answered.futureDate)
        return PaymentRefusal{PaymentFocus::ChequeDate, _("Payment Date is a future date."), true};
    return std::nullopt;
}

}  // namespace vorlix::payables
