// The print dialog of the chart window behind one interface: the program shows
// Qt's print dialog; tests install a printer that writes a PDF.
#pragma once

#include <memory>

class QPrinter;

namespace vorlix::charts {

class ChartPrinter {
  public:
    virtual ~ChartPrinter() = default;
    // Lets the user set up `printer`; false when the dialog is cancelled.
    virtual bool choose(QPrinter& printer) = 0;
};

// The printer in force; Qt's print dialog unless a test replaced it.
ChartPrinter& chartPrinter();
// Installs `printer` and returns the previous one (so a test can put it back).
std::unique_ptr<ChartPrinter> installChartPrinter(std::unique_ptr<ChartPrinter> printer);

}  // namespace vorlix::charts
