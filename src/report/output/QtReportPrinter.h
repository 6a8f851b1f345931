// ReportPrinter through Qt's print dialog (run by the Dialogs service) and QPrinter.
#pragma once

#include "report/output/ReportPrinter.h"

namespace vorlix::report {

class QtReportPrinter : public ReportPrinter {
  public:
    using ReportPrinter::choose;
    std::optional<PrintSettings> choose(const PrintOffer& offer) override;
    void print(const ReportDocument& document, const PrintSettings& settings) override;
};

}  // namespace vorlix::report
