// Printing of generated reports behind one interface: the program uses the
// Qt print dialog and QPrinter (QtReportPrinter); tests install their own and
// record the jobs.
#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vorlix::report {

class ReportDocument;

struct PrintSettings {
    QString printerName;
    int fromPage = 1;  // 1-based, inclusive
    int toPage = 1;  // past the last page: up to the last
    int copies = 1;
    bool collate = false;
};

// What the print dialog proposes when it opens.
struct PrintOffer {
    int pageCount = 0;  // pages to choose among; 0: no range is offered, every page prints
    int copies = 1;
    bool collate = false;
    std::optional<QPageLayout> pageLayout;  // the paper the dialog shows; none: the printer's
};

class ReportPrinter {
  public:
    virtual ~ReportPrinter() = default;

    // Shows the print dialog with the offer's copies and collation, and pages 1
    // to its page count, all preselected. Nullopt when cancelled.
    virtual std::optional<PrintSettings> choose(const PrintOffer& offer) = 0;
    // The dialog for `document`: its pages, one copy, collation offered for more than one page.
    std::optional<PrintSettings> choose(const ReportDocument& document);

    // Prints the chosen pages as one job. Throws std::runtime_error with the
    // user's message when the printer refuses.
    virtual void print(const ReportDocument& document, const PrintSettings& settings) = 0;
};

// Prints `settings.copies` whole copies of `document`, each as a job of one
// copy, so that drivers that ignore the copy count still print them all, in
// order. `afterEach` runs after each job (a window repaints). Throws as print().
void printCopies(ReportPrinter& printer, const ReportDocument& document, const PrintSettings& settings,
                 const std::function<void()>& afterEach = {});

// The printer in force. Defaults to QtReportPrinter; tests replace it.
ReportPrinter& reportPrinter();
// Installs `printer` and returns the previous one (so a test can put it back).
std::unique_ptr<ReportPrinter> installReportPrinter(std::unique_ptr<ReportPrinter> printer);

}  // namespace vorlix::report
