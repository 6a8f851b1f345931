/*
 * Keeps one program-wide chart printer, which shows the print dialog unless another has been
 * installed.
 */
#include "charts/ChartPrinter.h"

#include "ui/Dialogs.h"

#include <QPrintDialog>
#include <QPrinter>

namespace vorlix::charts {

namespace {

class DialogChartPrinter : public ChartPrinter {
  public:
    bool choose(QPrinter& printer) override {
        QPrintDialog dialog(&printer);
        return ui::dialogs().runModal(dialog) == QDialog::Accepted;
    }
};

// Built on first use, so start-up order does not matter.
std::unique_ptr<ChartPrinter>& current() {
    static std::unique_ptr<ChartPrinter> printer = std::make_unique<DialogChartPrinter>();
    return printer;
}

}  // namespace

ChartPrinter& chartPrinter() {
    return *current();
}

// Returns the previous printer so the caller can put it back. The new one must not be null,
// because chartPrinter dereferences it untested.
std::unique_ptr<ChartPrinter> installChartPrinter(std::unique_ptr<ChartPrinter> printer) {
    std::swap(current(), printer);
    return printer;
}

}  // namespace vorlix::charts
