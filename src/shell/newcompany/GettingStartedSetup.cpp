/*
 * Fills a fresh setup from the country's defaults; the company and bank names stay empty, so
 * GettingStartedRules refuses it until both are typed.
 */
#include "shell/newcompany/GettingStartedSetup.h"

#include "shell/newcompany/DefaultChartOfAccounts.h"

namespace vorlix::shell {

GettingStartedSetup proposedSetup(const QString& country, int currentYear) {
    GettingStartedSetup setup;
    setup.FiscalYear = currentYear;
    setup.YearEndMonth = 12;
    setup.CurrencyName = defaultCurrencyName(country);
    setup.TaxName = defaultTaxName(country);
    setup.Country = country;
    return setup;
}

}  // namespace vorlix::shell
