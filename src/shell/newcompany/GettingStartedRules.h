// The checks of the new company wizard's pages, without a window. Besides the
// values each page needs, a bank or tax name that would give a default GL
// account the name of another one is refused here, before anything is written,
// because the account name index would refuse it half-way through Finish.
#pragma once

#include "shell/newcompany/GettingStartedSetup.h"

#include <optional>

namespace vorlix::shell {

enum class WizardField { CompanyName, FiscalYear, YearEndMonth, BankName, CurrencyName, TaxName, Rate };

struct WizardRefusal {
    QString message;
    WizardField field;  // the edit that gets the focus
};

class GettingStartedRules {
public:
    static constexpr int kFirstFiscalYear = 1990;
    static constexpr int kLastFiscalYear = 2050;

    // Each answers the first refusal of its page, or nullopt.
    static std::optional<WizardRefusal> checkCompanyPage(const GettingStartedSetup& setup);
    static std::optional<WizardRefusal> checkCurrencyPage(const GettingStartedSetup& setup);
    static std::optional<WizardRefusal> checkTaxPage(const GettingStartedSetup& setup);
    // The three pages in order.
    static std::optional<WizardRefusal> checkAll(const GettingStartedSetup& setup);
};

}  // namespace vorlix::shell
