/*
 * Turns the print dialog's result into plain settings, and later prints from those settings on a
 * fresh printer object. The dialog's own QPrinter ends with choose(), so a paper changed there is
 * not carried over: print() takes the layout from the document.
 */
#include "report/output/QtReportPrinter.h"

#include "report/output/PagePainter.h"
#include "report/engine/ReportDocument.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <limits>
#include <stdexcept>

namespace vorlix::report {

std::optional<PrintSettings> QtReportPrinter::choose(const PrintOffer& offer) {
    const int pages = offer.pageCount;
    QPrinter printer;
    if (offer.pageLayout)
        printer.setPageLayout(*offer.pageLayout);
    // An offer of zero or fewer copies still opens the dialog with one.
    printer.setCopyCount(std::max(1, offer.copies));
    printer.setCollateCopies(offer.collate);
    QPrintDialog dialog(&printer);
    const bool offerRange = pages > 0;
    if (offerRange) {
        dialog.setMinMax(1, pages);
        dialog.setFromTo(1, pages);
    }
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, offerRange);
    // Collation is offered when the caller preselects it or there is more than one page.
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, offer.collate || pages > 1);
    if (ui::dialogs().runModal(dialog) != QDialog::Accepted)
        return std::nullopt;

    PrintSettings settings;
    settings.printerName = printer.printerName();
    const bool range = offerRange && dialog.printRange() == QAbstractPrintDialog::PageRange;
    settings.fromPage = range ? printer.fromPage() : 1;
    // Without a known page count the end is the largest int, which print() cuts to the document's
    // last page.
    settings.toPage = range ? printer.toPage() : offerRange ? pages : std::numeric_limits<int>::max();
    settings.copies = printer.copyCount();
    settings.collate = printer.collateCopies();
    return settings;
}

void QtReportPrinter::print(const ReportDocument& document, const PrintSettings& settings) {
    // High resolution makes the painter work in the printer's own resolution, which sets the scale
    // below: 600 dpi gives about 23.6 pixels per millimetre.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(settings.printerName);
    printer.setDocName(document.title);
    printer.setFullPage(true);  // items are placed from the paper's corner
    printer.setPageLayout(document.pageSetup.pageLayout());
    printer.setCopyCount(settings.copies);
    printer.setCollateCopies(settings.collate);

    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error(_("Unable to print on %1.").arg(settings.printerName).toStdString());
    // A toPage of 9 in a 7-page document prints up to page 7.
    const int last = std::min(settings.toPage, document.pageCount());
    paintPages(painter, printer, document, settings.fromPage, last, printer.resolution() / 25.4);
    painter.end();
}

}  // namespace vorlix::report
