// The printed AR invoice ("AR Invoice(s)"): every invoice of the print data
// on pages of its own, each with its heading (repeated with "Page n" on the
// pages its lines run over to), its lines, totals and terms, the customer's
// message, the company's invoice message and the company's identification
// at the foot of every page. Letter paper unless the company prints on A4.
#pragma once

#include "receivables/print/InvoiceHeading.h"
#include "receivables/print/InvoiceLayoutSettings.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

#include <memory>

namespace vorlix::receivables {

class ARInvoicePrintData;

class TrptARInvoice : public report::Report {
  public:
    // `data` must be open and outlive the report.
    TrptARInvoice(ARInvoicePrintData& data, const InvoiceLayoutSettings& settings);
    ~TrptARInvoice() override;

  private:
    QString titleOf(const report::ReportData& row) const;
    void buildLine(report::ReportBand& band);
    void buildFooter(report::ReportBand& band);
    void buildPageFooter();

    InvoiceLayoutSettings settings_;
    report::DatasetReportData invoices_, lines_;
    std::unique_ptr<InvoiceHeading> heading_, continuation_;
};

}  // namespace vorlix::receivables
