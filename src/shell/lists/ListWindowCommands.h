// The commands every master list window (items, customers, vendors) runs the
// same way around its own report, import dialog and filter dialog: Print to a
// preview, Import after the right, and Filter with its menu tick.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QAction;

namespace vorlix::report {
class Report;
}

namespace vorlix::shell {

// After the printer check, the report `make` builds (under a wait cursor, on
// the company's paper) shown in a new preview that deletes itself on close.
// Nothing happens when no printer is installed.
void previewListReport(const std::function<std::unique_ptr<report::Report>()>& make);

// After the right "Import", the dialog `make` builds runs modal. True when it
// was accepted (the list then wants re-reading); false when refused or cancelled.
bool importAccepted(const std::function<std::unique_ptr<QDialog>()>& make);

// The filter item's tick follows the list's filter (`filtered`), not the
// click; then `dialog` runs modal over `list`.
void runFilterDialog(QAction& filterItem, bool filtered, QDialog& dialog, QWidget& list);

}  // namespace vorlix::shell
