// A printer for tests: answers the print dialog with `answer` and records the
// offers it was shown, the jobs and the first page of each job's document.
#pragma once

#include "report/output/ReportPrinter.h"

#include "report/engine/ReportDocument.h"

#include <vector>

namespace vorlix::report::testing {

class RecordingPrinter : public ReportPrinter {
  public:
    std::optional<PrintSettings> answer;  // nullopt: the dialog is cancelled
    std::vector<PrintOffer> offers;
    std::vector<PrintSettings> jobs;
    QStringList firstPages;

    using ReportPrinter::choose;
    std::optional<PrintSettings> choose(const PrintOffer& offer) override {
        offers.push_back(offer);
        return answer;
    }
    void print(const ReportDocument& document, const PrintSettings& settings) override {
        jobs.push_back(settings);
        firstPages << (document.pageCount() > 0 ? document.pageText(0) : QString());
    }
};

}  // namespace vorlix::report::testing
