/*
 * Shows one page of a document as a white sheet with a shadow on a dark desk. showPage() stores
 * the page and zoom and sizes the widget, and paintEvent() draws from that later, so the document
 * must live as long as it is shown.
 */
#include "report/output/PageCanvas.h"

#include "report/output/PagePainter.h"
#include "report/engine/ReportDocument.h"

#include <QPainter>

namespace vorlix::report {

namespace {
constexpr int deskMargin = 12;  // pixels of desk around the page
constexpr int shadow = 4;
}  // namespace

PageCanvas::PageCanvas(QWidget* parent) : QWidget(parent) {}

double PageCanvas::pixelsPerMm() const {
    // At 96 dpi and 150 percent zoom this is 96 / 25.4 * 1.5, about 5.67 pixels.
    return logicalDpiX() / 25.4 * zoomPercent_ / 100.0;
}

void PageCanvas::showPage(const ReportDocument* document, int pageIndex, int zoomPercent) {
    document_ = document;
    pageIndex_ = pageIndex;
    zoomPercent_ = zoomPercent;
    const QSizeF page = document ? document->pageSetup.pageSizeMm() * pixelsPerMm() : QSizeF();
    resize(page.toSize() + QSize(2 * deskMargin + shadow, 2 * deskMargin + shadow));
    // Needed when the next page has the same size, since resize() then changes nothing and causes
    // no repaint.
    update();
}

void PageCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (!document_ || pageIndex_ < 0 || pageIndex_ >= document_->pageCount())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF paper(QPointF(deskMargin, deskMargin), document_->pageSetup.pageSizeMm() * pixelsPerMm());
    painter.fillRect(paper.translated(shadow, shadow), QColor(60, 60, 60));
    painter.fillRect(paper, Qt::white);
    // Moves the origin to the paper's corner, from which item positions are measured.
    painter.translate(paper.topLeft());
    paintPage(painter, document_->pages.at(pageIndex_), pixelsPerMm());
}

}  // namespace vorlix::report
