// What the new company wizard asks for, as typed: the company, its main bank
// and currency, and the sales tax it collects. The wizard's pages fill it and
// GettingStartedWriter turns it into the new company's first rows.
#pragma once

#include <QString>
#include <optional>

namespace vorlix::shell {

struct GettingStartedSetup {
    QString CompanyName;
    QString AddressLine1, AddressLine2, AddressLine3;
    int FiscalYear = 0;               // 0 when left empty
    std::optional<int> YearEndMonth;  // empty: calendar periods
    QString BankName;
    QString CurrencyName;
    QString TaxName;            // empty: no sales tax
    std::optional<double> Rate;  // empty when not entered
    QString Country;            // the user's country, which picks the proposed names
};

// The setup proposed for `country` in `currentYear`: fiscal year = that year,
// year end in December, the country's currency and tax names, no rate.
GettingStartedSetup proposedSetup(const QString& country, int currentYear);

}  // namespace vorlix::shell
