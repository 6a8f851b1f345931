/*
 * Holds the one printer object the program prints through and builds the copy loop and the
 * document's dialog offer on its virtual methods.
 */
#include "report/output/ReportPrinter.h"

#include "report/output/QtReportPrinter.h"
#include "report/engine/ReportDocument.h"

#include <algorithm>

namespace vorlix::report {

namespace {
std::unique_ptr<ReportPrinter>& current() {
    // Created on first use and kept in a function static, which callers reach by reference and can
    // swap.
    static std::unique_ptr<ReportPrinter> printer = std::make_unique<QtReportPrinter>();
    return printer;
}
}  // namespace

std::optional<PrintSettings> ReportPrinter::choose(const ReportDocument& document) {
    const int pages = document.pageCount();
    return choose(PrintOffer{pages, 1, false, document.pageSetup.pageLayout()});
}

void printCopies(ReportPrinter& printer, const ReportDocument& document, const PrintSettings& settings,
                 const std::function<void()>& afterEach) {
    PrintSettings oneCopy = settings;
    oneCopy.copies = 1;
    // Three copies become three print() calls, and zero counts as one. An exception ends the loop,
    // leaving the remaining copies unprinted.
    for (int copy = 0; copy < std::max(1, settings.copies); ++copy) {
        printer.print(document, oneCopy);
        if (afterEach)
            afterEach();
    }
}

ReportPrinter& reportPrinter() {
    return *current();
}

std::unique_ptr<ReportPrinter> installReportPrinter(std::unique_ptr<ReportPrinter> printer) {
    // The swap leaves the former printer in the parameter. References taken earlier from
    // reportPrinter() still point to it, so they last just as long as the caller keeps it.
    std::swap(current(), printer);
    return printer;
}

}  // namespace vorlix::report
