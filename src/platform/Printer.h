// The system's default printer, as far as reports need it: whether there is
// one, and whether its paper is A4 (reports then use A4 instead of Letter).
#pragma once

#include <QString>

namespace vorlix::platform {

// The default printer's name; empty when none is defined.
QString defaultPrinterName();

// True when the default printer's default page size is A4; false without a printer.
bool defaultPrinterUsesA4();

}  // namespace vorlix::platform
