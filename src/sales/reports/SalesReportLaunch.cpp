/*
 * Builds the query description from the list number and the choice, hands it to the report form
 * that number selects, opens the query and passes ownership to the caller.
 */
#include "sales/reports/SalesReportLaunch.h"

#include "sales/reports/SalesGroupedReport.h"
#include "sales/reports/SalesInvoiceRegisterReport.h"
#include "sales/reports/SalesReportQuery.h"

namespace vorlix::sales {

std::unique_ptr<report::Report> prepareSalesReport(int number, const SalesReportChoice& choice,
                                                   engine::Database& db, bool paperIsA4) {
    const SalesReportQuery query = SalesReportQuery::build(number, choice);
    if (number == 0) {
        auto report = std::make_unique<TrptSalesInvoiceRegister>(db, paperIsA4);
        // Applied before openQuery, so that the query opens with the choice's conditions and
        // parameters.
        report->apply(query);
        report->openQuery();
        return report;
    }
    auto report = std::make_unique<TrptSalesGrouped>(db, number, paperIsA4);
    report->apply(query);
    report->openQuery();
    return report;
}

}  // namespace vorlix::sales
