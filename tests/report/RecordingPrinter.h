// A printer for tests: answers the print dialog with `answer` and records jobs.
#pragma once

#include "report/output/ReportPrinter.h"

#include <vector>

namespace vorlix::report::testing {

class RecordingPrinter : public ReportPrinter {
  public:
    std::optional<PrintSettings> answer;  // nullopt: the dialog is cancelled
    std::vector<PrintSettings> jobs;

    std::optional<PrintSettings> choose(const ReportDocument&) override { return answer; }
    void print(const ReportDocument&, const PrintSettings& settings) override { jobs.push_back(settings); }
};

}  // namespace vorlix::report::testing
