// Printing of generated reports behind one interface: the program uses the
// Qt print dialog and QPrinter (QtReportPrinter); tests install their own and
// record the jobs.
#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace vorlix::report {

class ReportDocument;

struct PrintSettings {
    QString printerName;
    int fromPage = 1;  // 1-based, inclusive
    int toPage = 1;
    int copies = 1;
    bool collate = false;
};

class ReportPrinter {
  public:
    virtual ~ReportPrinter() = default;

    // Shows the print dialog: pages 1 to the page count, all preselected, one
    // copy, collation offered for more than one page. Nullopt when cancelled.
    virtual std::optional<PrintSettings> choose(const ReportDocument& document) = 0;

    // Prints the chosen pages as one job. Throws std::runtime_error with the
    // user's message when the printer refuses.
    virtual void print(const ReportDocument& document, const PrintSettings& settings) = 0;
};

// The printer in force. Defaults to QtReportPrinter; tests replace it.
ReportPrinter& reportPrinter();
// Installs `printer` and returns the previous one (so a test can put it back).
std::unique_ptr<ReportPrinter> installReportPrinter(std::unique_ptr<ReportPrinter> printer);

}  // namespace vorlix::report
