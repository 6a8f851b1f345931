/*
 * Answers from QPrinterInfo, asking for the default printer on each call, so nothing is remembered
 * between calls.
 */
#include "Printer.h"

#include <QPageSize>
#include <QPrinterInfo>

namespace vorlix::platform {

QString defaultPrinterName() {
    return QPrinterInfo::defaultPrinter().printerName();
}

bool defaultPrinterUsesA4() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return !printer.isNull() && printer.defaultPageSize().id() == QPageSize::A4;
}

}  // namespace vorlix::platform
