// The printed list of currencies: name and exchange rate, in name order.
#pragma once

#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

namespace vorlix::shell {

class TrptCurrencies : public report::Report {
public:
    // Opens "SELECT * FROM Currency ORDER BY CurrencyName" on `db`.
    TrptCurrencies(engine::Database& db, report::Paper paper);

private:
    engine::Query qryCurrency;
    report::DatasetReportData rows_;
};

// The File | Print command of the list: checks for a printer, then shows the
// report in a preview window (which owns and frees it). False when refused.
bool previewCurrencies();

}  // namespace vorlix::shell
