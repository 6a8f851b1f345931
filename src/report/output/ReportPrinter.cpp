#include "report/output/ReportPrinter.h"

#include "report/output/QtReportPrinter.h"

namespace vorlix::report {

namespace {
std::unique_ptr<ReportPrinter>& current() {
    static std::unique_ptr<ReportPrinter> printer = std::make_unique<QtReportPrinter>();
    return printer;
}
}  // namespace

ReportPrinter& reportPrinter() {
    return *current();
}

std::unique_ptr<ReportPrinter> installReportPrinter(std::unique_ptr<ReportPrinter> printer) {
    std::swap(current(), printer);
    return printer;
}

}  // namespace vorlix::report
