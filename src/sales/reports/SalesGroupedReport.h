// One grouped sales report (Sales by Type ... Sales by Country), built from its
// entry in the table of forms: every printed line is a group total with the
// quantity and domestic amount of the chosen period and of the whole selection
// (the year to date with a period). A middle level of a three-level form
// prints its totals only when more than one inner line was printed for it,
// otherwise a 5-pixel gap.
//
//   TrptSalesGrouped rpt(db, 6, paperIsA4());
//   rpt.apply(SalesReportQuery::build(6, choice));
//   rpt.openQuery();   // throws the engine's error
#pragma once

#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

#include <vector>

namespace vorlix::report {
class ReportElement;
class ReportLabel;
class ReportSum;
}

namespace vorlix::sales {

struct SalesGroupedForm;
struct SalesReportQuery;

class TrptSalesGrouped : public report::Report {
  public:
    // REQUIRES: 1 <= number <= 13.
    TrptSalesGrouped(engine::Database& db, int number, bool paperIsA4);
    ~TrptSalesGrouped() override;

    const SalesGroupedForm& form;
    engine::Query qryARInvDet;
    int SelectedPeriod = 0;
    int InnerGroupCount = 0;

    report::ReportLabel *lblSelection, *lblSelection2, *lblPeriod;
    report::ReportLabel *lblPeriodColumn, *QRLabel7;

    // The WHERE line, date parameters, captions and, without a period, the
    // year-to-date columns in the period places. Before openQuery().
    void apply(const SalesReportQuery& query);
    // Opens the query; the title's period caption prints only without rows.
    void openQuery();

  private:
    struct Totals {
        report::ReportSum *quantityP, *domesticP, *quantity, *domestic;
    };
    void buildColumnHeader();
    Totals addTotals(report::ReportBand& band, int top);
    void addRules(report::ReportBand& band);
    void applyThreeLevelRule(report::ReportBand& band, const Totals& totals, report::ReportLabel* caption,
                             bool rulesHere);
    void moveYearToDate(int offset);

    report::DatasetReportData data_;
    report::ReportLabel *periodQuantity_ = nullptr, *periodAmount_ = nullptr;
    report::ReportLabel *yearQuantity_ = nullptr, *yearAmount_ = nullptr;
    std::vector<Totals> totals_;                    // every level, the summary last
    std::vector<report::ReportElement*> rules_;     // period, period, year, year
};

}  // namespace vorlix::sales
