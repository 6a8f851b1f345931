/*
 * Sets up a 300 dpi PDF device with the report's paper and paints the whole document on it through
 * paintPages.
 */
#include "report/output/PdfExport.h"

#include "report/output/PagePainter.h"
#include "report/engine/ReportDocument.h"
#include "ui/language/Translate.h"

#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

namespace vorlix::report {

void writePdf(const ReportDocument& document, const QString& path) {
    constexpr int dotsPerInch = 300;
    QPdfWriter writer(path);
    writer.setTitle(document.title);
    writer.setResolution(dotsPerInch);
    // The items are placed from the paper's corner, so the device keeps no margins.
    QPageLayout layout = document.pageSetup.pageLayout();
    // The minimum goes first, because a layout in standard mode rejects margins below its minimum.
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(QMarginsF());
    writer.setPageLayout(layout);

    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error(_("Unable to write the file %1.").arg(path).toStdString());
    // The scale is 300 / 25.4, about 11.8 dots per millimetre.
    if (document.pageCount() > 0)
        paintPages(painter, writer, document, 1, document.pageCount(), dotsPerInch / 25.4);
    painter.end();
}

}  // namespace vorlix::report
