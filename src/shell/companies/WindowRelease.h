// The walk over the open windows that a company change and the maintenance
// jobs make before the company's tables close: any window still visible
// refuses the job, hidden ones are freed (created again when next opened).
#pragma once

#include <QString>
#include <functional>

namespace vorlix::shell {

// The calendar, the dialer and report previews: they live on across company
// changes and maintenance jobs.
bool isLongLivedWindow(const QString& windowName);

// Visits the registry's windows from the newest to the oldest. A window that
// `exempt` names is left alone; a visible one throws std::runtime_error with
// `refusal` (windows visited before it stay released); a hidden one is freed
// unless isLongLivedWindow names it.
void releaseHiddenWindows(const std::function<bool(const QString&)>& exempt, const QString& refusal);

}  // namespace vorlix::shell
