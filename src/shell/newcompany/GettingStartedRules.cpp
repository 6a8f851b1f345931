/*
 * Tests a setup page by page and answers the first thing wrong, together with the field to put
 * right. The checks keep no state and write nothing; those for the bank and tax names build the
 * whole default chart from the setup and compare the names in it. checkAll runs the same tests in
 * page order, so a caller without the pages gets the same answers.
 */
#include "shell/newcompany/GettingStartedRules.h"

#include "shell/newcompany/DefaultChartOfAccounts.h"
#include "ui/language/Translate.h"

namespace vorlix::shell {

namespace {

// The default ending is evaluated at each call, so it is translated then and not at load.
QString mustHaveValue(const QString& label, const QString& ending = _(" must have a value")) {
    return _("Field ") + label + ending;
}

// The name of another default account equal, without regard to case, to the
// name account `id` gets from this setup; empty when it is unique.
QString clashOf(const GettingStartedSetup& setup, int id) {
    // Takes the same arguments as the writer's call, so the names compared are the names it would
    // insert. If the chart has no account `id`, name stays empty and so does the answer.
    const auto chart = defaultChartOfAccounts(setup.BankName, setup.TaxName, setup.Country);
    QString name;
    for (const DefaultGLAccount& a : chart)
        if (a.GLAccountID == id)
            name = a.AccountName;
    for (const DefaultGLAccount& a : chart)
        if (a.GLAccountID != id && a.AccountName.compare(name, Qt::CaseInsensitive) == 0)
            return name;
    return {};
}

}  // namespace

std::optional<WizardRefusal> GettingStartedRules::checkCompanyPage(const GettingStartedSetup& setup) {
    if (setup.CompanyName.isEmpty())
        return WizardRefusal{mustHaveValue(_("'Company Name'")), WizardField::CompanyName};
    // A year left empty is 0, which falls below 1990 and is refused here too.
    if (setup.FiscalYear < kFirstFiscalYear || setup.FiscalYear > kLastFiscalYear)
        return WizardRefusal{_("Fiscal Year must be between 1990 and 2050"), WizardField::FiscalYear};
    if (setup.YearEndMonth && (*setup.YearEndMonth < 1 || *setup.YearEndMonth > 12))
        return WizardRefusal{"Último Mes del Año debe estar entre 1 y 12 (si se ingresó).", WizardField::YearEndMonth};
    return std::nullopt;
}

std::optional<WizardRefusal> GettingStartedRules::checkCurrencyPage(const GettingStartedSetup& setup) {
    if (setup.BankName.isEmpty())
        return WizardRefusal{mustHaveValue(_("'Bank Name'")), WizardField::BankName};
    if (setup.CurrencyName.isEmpty())
        return WizardRefusal{mustHaveValue(_("'Currency Name'")), WizardField::CurrencyName};
    if (!clashOf(setup, DefaultAccountId::Bank).isEmpty())
        return WizardRefusal{
            _("Bank Name '%1' is already the name of a default GL account.").arg(setup.BankName),
            WizardField::BankName};
    return std::nullopt;
}

std::optional<WizardRefusal> GettingStartedRules::checkTaxPage(const GettingStartedSetup& setup) {
    // A rate of 0 without a name passes as no tax, just like an empty rate; a rate of 7 without a
    // name is refused.
    if (setup.TaxName.isEmpty() && setup.Rate.value_or(0.0) != 0.0)
        return WizardRefusal{mustHaveValue(_("'Tax Name'"), _(" must have a value (if rate entered)")),
                             WizardField::TaxName};
    // Here 0 counts as entered: a named tax with rate 0 passes, and only an unset rate is refused.
    if (!setup.TaxName.isEmpty() && !setup.Rate)
        return WizardRefusal{mustHaveValue(_("'Rate'"), _(" must have a value (if tax name entered)")),
                             WizardField::Rate};
    if (const QString clash = clashOf(setup, DefaultAccountId::SalesTaxPayable); !clash.isEmpty())
        return WizardRefusal{
            // Both values go into one arg call, so a "%2" typed in the tax name is not taken for
            // the second placeholder.
            _("Tax Name '%1' gives the GL account name '%2', which is already the name of a default GL account.")
                .arg(setup.TaxName, clash),
            WizardField::TaxName};
    return std::nullopt;
}

std::optional<WizardRefusal> GettingStartedRules::checkAll(const GettingStartedSetup& setup) {
    if (auto refusal = checkCompanyPage(setup))
        return refusal;
    if (auto refusal = checkCurrencyPage(setup))
        return refusal;
    return checkTaxPage(setup);
}

}  // namespace vorlix::shell
