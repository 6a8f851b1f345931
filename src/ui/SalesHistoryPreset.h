// What the sales history filter window ("frmSalesHistoryFilter") offers the
// windows that open it on a customer and an item (the invoice lines): found
// through the window registry, so that no subsystem includes it.
#pragma once

#include <QtGlobal>

namespace vorlix::ui {

class SalesHistoryPreset {
  public:
    virtual ~SalesHistoryPreset() = default;
    // Presets the customer and the item (0: none) with every year and applies the
    // filter; with neither, the filter is shown for the user to fill in.
    virtual void presetAndApply(qint64 customerId, qint64 itemId) = 0;
};

}  // namespace vorlix::ui
