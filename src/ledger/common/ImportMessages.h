// Messages the customer, vendor and item imports word alike.
#pragma once

#include <QString>

namespace vorlix::ledger {

// `unable` ("Unable to open Item Control table exclusively...") CR "Please try again later."
QString importControlBusy(const QString& unable);

// `missing` ("The default Currency has not yet been set up."), where the
// company's defaults are set up, and `usedFor` ("This is used for imported items.").
QString importDefaultMissing(const QString& missing, const QString& usedFor);

}  // namespace vorlix::ledger
