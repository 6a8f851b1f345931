// The batch checks: see APPaymentBatchChecks.h.
#include "payables/payments/APPaymentBatchChecks.h"

#include "engine/Query.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

QString mustHaveValue(const QString& caption) {
    return _("Field ") + "'" + caption + "'" + _(" must have a value");
}

}  // namespace

// The first test that fails is the one returned, so later tests lean on earlier ones: checkPeriod
// is reached only with a company fiscal year set and a period whose year and number are both
// filled in. After the user accepts a warning, the same check passes only when called again with
// that flag set in `answered`.
std::optional<BatchRefusal> checkBatchInputs(const ledger::FiscalPeriod& period, const QDate& chequeDate,
                                             const ledger::CompanyPeriods& company, const QDate& today,
                                             const BatchWarningsAnswered& answered) {
    using ledger::PeriodCheck;
    if (company.fiscalYear == 0)
        return BatchRefusal{BatchFocus::Period, ledger::periodCheckMessage(PeriodCheck::FiscalYearUndefined)};
    if (period.year == 0)
        return BatchRefusal{BatchFocus::Year, mustHaveValue(_("Year of Period"))};
    // Tested ahead of the period number, so year 2023 with period 0 against fiscal year 2024 gives
    // the fiscal-year message and not the one about a missing period.
    if (period.year < company.fiscalYear)
        return BatchRefusal{BatchFocus::Period, ledger::periodCheckMessage(PeriodCheck::BeforeFiscalYear)};
    if (period.period == 0)
        return BatchRefusal{BatchFocus::Period, mustHaveValue(_("Period"))};
    const PeriodCheck range = ledger::checkPeriod(period, company);
    // OutsideAllowed refuses whatever was answered. OutsideExpected comes back as a warning until
    // answered.period is set.
    if (range == PeriodCheck::OutsideAllowed || (range == PeriodCheck::OutsideExpected && !answered.period))
        return BatchRefusal{BatchFocus::Period, ledger::periodCheckMessage(range),
                            range == PeriodCheck::OutsideExpected};
    // The hard limit stands before the warning, so answered.futureDate cannot let a later date
    // through. With today 1 June, 1 July still gets the warning and 2 July is refused.
    if (chequeDate > today.addDays(30))
        return BatchRefusal{BatchFocus::ChequeDate, _("Payment date is too far in the future")};
    if (chequeDate > today && !answered.futureDate)
        return BatchRefusal{BatchFocus::ChequeDate, _("Payment Date is a future date."), true};
    return std::nullopt;
}

std::optional<qint64> firstBankOfCurrency(engine::Database& db, qint64 currencyId) {
    engine::Query q(db);
    // The caller gets the first row alone, so the sort decides which bank is used when a currency
    // has several.
    q.sql = {"SELECT BankID FROM Bank WHERE CurrencyID = :CurrencyID", "ORDER BY BankName NOCASE"};
    q.setParam("CurrencyID", currencyId);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return q.fieldByName("BankID").asInteger();
}

QString noBankMessage() {
    return QStringList{_("No bank found for selected currency."),
                       QString(),
                       _("If you don't have an actual bank account for this currency, you can set up"),
                       _("a bank for this currency that links to a bank GL account for this currency."),
                       _("menu File | General | Banks"),
                       _("Unpost and adjust the payment JV (or enter a separate JV) to move the amount"),
                       _("to your real bank GL account and enter the difference due to the exchange rate."),
                       _("The balancing entry goes to the 'Gain/Loss on Exchange' GL account.")}
        .join('\n');
}

}  // namespace vorlix::payables
