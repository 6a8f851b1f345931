// The sales invoice register: one line per posted invoice of the selection in
// invoice-number order with its amount before tax, that amount in home
// currency, its two taxes and its total; then the home-currency total and the
// taxes summed by tax and rate (RegisterTaxSummary).
//
//   TrptSalesInvoiceRegister rpt(db, paperIsA4());
//   rpt.apply(SalesReportQuery::build(0, choice));
//   rpt.openQuery();   // throws the engine's error
#pragma once

#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"
#include "sales/reports/RegisterTaxSummary.h"

#include <vector>

namespace vorlix::report {
class ReportLabel;
class ReportLine;
}

namespace vorlix::sales {

struct SalesReportQuery;

class TrptSalesInvoiceRegister : public report::Report {
  public:
    TrptSalesInvoiceRegister(engine::Database& db, bool paperIsA4);
    ~TrptSalesInvoiceRegister() override;

    engine::Query qryARInv;
    RegisterTaxSummary TaxTotals;
    report::ReportLabel *lblPeriod, *lblReportTotals;
    report::ReportLine* lineTaxTotals;
    std::vector<report::ReportLabel*> lblTaxTotal;  // 1..51 at [0..50]

    static constexpr int kWhereLine = 2;

    void apply(const SalesReportQuery& query);
    void openQuery();

  private:
    void collectTaxes();
    void SummaryBeforePrint(report::ReportBand& band);

    report::DatasetReportData data_;
};

}  // namespace vorlix::sales
