// The Print command of the history windows: the printer checked, the report
// made and opened under the wait cursor, then shown in its preview.
#pragma once

#include "shell/ShellContext.h"
#include "shell/services/ReportPrinting.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/WaitCursor.h"

#include <memory>

namespace vorlix::shell {

// A `Report` (made from the open company and the paper) opened by `open(report)`
// and shown by Report::QuickReportPreview; nothing without a printer. An error
// while making or opening it is shown through `source` and no preview opens.
template <class Report, class Open>
void previewReport(ui::DataSource& source, const Open& open) {
    if (!printerReady())
        return;
    source.guarded([&open] {
        std::unique_ptr<Report> report;
        {
            ui::WaitCursor hourglass;
            report = std::make_unique<Report>(shell().database(), paperIsA4());
            open(*report);
        }
        Report::QuickReportPreview(std::move(report));
    });
}

}  // namespace vorlix::shell
