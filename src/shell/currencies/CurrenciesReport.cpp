/*
 * Lays out the currency list as a report over its own query and opens it in a preview.
 * previewCurrencies checks for a printer first, then picks the paper from the default printer and
 * hands the finished report to the preview window.
 */
#include "shell/currencies/CurrenciesReport.h"

#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "platform/Printer.h"
#include "platform/ProfileFile.h"
#include "report/engine/ListReportFrame.h"
#include "report/output/PreviewForm.h"
#include "report/output/PrinterCheck.h"
#include "report/engine/ReportDataField.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QApplication>

namespace vorlix::shell {

// rows_ is built on qryCurrency, so the query must stay declared before it. data points into this
// same object, so the report has to stay where it was created.
TrptCurrencies::TrptCurrencies(engine::Database& db, report::Paper paper) : qryCurrency(db), rows_(qryCurrency) {
    qryCurrency.sql = QStringList{"SELECT * FROM Currency", "ORDER BY CurrencyName"};
    qryCurrency.open();
    title = _("Currencies");
    pageSetup.paper = paper;
    data = &rows_;
    printIfEmpty = true;
    report::applyListReportFrame(*this, {{_("Name"), 0, 60}, {_("Exchange Rate"), 65, 35, Qt::AlignRight}});
    detail.heightMm = 6;
    // Positions repeat those of the headings above and must change with them: the name takes 0 to
    // 60, the rate 65 to 100.
    detail.add<report::ReportDataField>(QRectF(0, 0.5, 60, 5), "CurrencyName");
    detail.add<report::ReportDataField>(QRectF(65, 0.5, 35, 5), "ExchangeRate").alignment =
        Qt::AlignRight | Qt::AlignVCenter;
}

bool previewCurrencies() {
    // The hooks supply the printer's name and read and write a remembered flag, which counts as
    // false when the settings lack it.
    const report::PrinterCheckHooks hooks{
        platform::defaultPrinterName,
        [] { return platform::ProfileFile(settingsFile()).readBool("General", "PrinterInstalled", false); },
        [] { platform::ProfileFile(settingsFile()).writeBool("General", "PrinterInstalled", true); },
    };
    if (!report::printerInstalled(hooks, ui::dialogs())) {
        ui::dialogs().error(report::noDefaultPrinterMessage());
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const report::Paper paper = platform::defaultPrinterUsesA4() ? report::Paper::A4 : report::Paper::Letter;
    auto* preview = new report::TfrmPreview;
    preview->setQuickReport(std::make_unique<TrptCurrencies>(shell().database(), paper));
    QApplication::restoreOverrideCursor();
    preview->show();
    return true;
}

}  // namespace vorlix::shell
