// The heading of a printed invoice: company block and logo, title, sold-to,
// ship-to and invoice boxes, description and column headings. The invoice's
// first page and its continuation pages each carry one, built alike on their
// own bands and set for each invoice before they print.
#pragma once

#include "receivables/print/InvoiceLayoutSettings.h"
#include "report/engine/DesignUnits.h"

#include <QFont>
#include <QRectF>
#include <vector>

namespace vorlix::report {
class ReportBand;
class ReportData;
class ReportElement;
class ReportLabel;
class ReportDataField;
}  // namespace vorlix::report

namespace vorlix::receivables {

// Where the company block goes, worked out once per layout: around the logo
// when there is one, with the name shrunk to fit left of the widest title.
struct CompanyBlock {
    QRectF logo, name, rule, address, phone;  // millimetres within the band
    QFont nameFont;
    static CompanyBlock layout(const InvoiceLayoutSettings& settings, const QStringList& titles);
};

// The logo, the company's name, the rule under it, its address and telephone,
// placed as `block` says (also the heading of the customer statements).
void addCompanyBlock(report::ReportBand& band, const InvoiceCompany& company, const CompanyBlock& block);

class InvoiceHeading {
  public:
    static constexpr double kHeightPx = 354;

    InvoiceHeading(report::ReportBand& band, const InvoiceLayoutSettings& settings,
                   const CompanyBlock& block);

    // Sets the title, shows the ship-to lines or "Same" and fits the purchase
    // order into its box, for the invoice `row` stands on.
    void prepare(const report::ReportData& row, const QString& title);

  private:
    report::ReportLabel* title_ = nullptr;
    report::ReportLabel* same_ = nullptr;
    report::ReportDataField* purchaseOrder_ = nullptr;
    std::vector<report::ReportElement*> shipTo_;
};

// A caption longer than its place (a translated heading) is printed up to two
// points smaller rather than cut.
report::ReportLabel& fitCaption(report::ReportLabel& label);

using report::px;

}  // namespace vorlix::receivables
