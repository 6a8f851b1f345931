/*
 * Scales a page's items from millimetres to device pixels and draws them in list order, so later
 * items cover earlier ones. The scale carries the zoom or the device resolution, which lets one
 * routine serve different devices. The multi-page function repeats the single-page one and adds
 * the page breaks.
 */
#include "report/output/PagePainter.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace vorlix::report {

namespace {

QRectF toPixels(const QRectF& mm, double scale) {
    return QRectF(mm.left() * scale, mm.top() * scale, mm.width() * scale, mm.height() * scale);
}

// Font point sizes are meant on paper; convert them for this device and scale.
QFont deviceFont(const QFont& font, const QPainter& painter, double pixelsPerMm) {
    // At 300 dpi and 300 / 25.4 pixels per mm, 10 pt stays 10 pt; on a 96 dpi screen at half size
    // (1.89 pixels per mm) it becomes 5 pt.
    QFont scaled = font;
    const double dpi = painter.device()->logicalDpiY();
    scaled.setPointSizeF(font.pointSizeF() * 25.4 * pixelsPerMm / dpi);
    return scaled;
}

// An element that only says "right" still centres vertically, like the default.
int textFlags(Qt::Alignment alignment) {
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    return int(alignment) | Qt::TextSingleLine;
}

QPen pen(const ReportItem& item, const ShapeStyle& style, double scale) {
    // At least one pixel wide: 0.1 mm at 3.78 pixels per mm would be 0.38 and is raised to 1.
    return QPen(item.color, std::max(1.0, style.penWidthMm * scale));
}

}  // namespace

void paintPage(QPainter& painter, const ReportPage& page, double pixelsPerMm) {
    // Pen, font and brush change below; restore() gives the caller its own back.
    painter.save();
    for (const ReportItem& item : page.items) {
        const QRectF rect = toPixels(item.rect, pixelsPerMm);
        switch (item.kind) {
            case ReportItem::Kind::Text:
                painter.setPen(item.color);
                painter.setFont(deviceFont(item.font, painter, pixelsPerMm));
                painter.drawText(rect, textFlags(item.alignment), item.text);
                break;
            case ReportItem::Kind::Line:
                painter.setPen(pen(item, page.style(item), pixelsPerMm));
                painter.drawLine(rect.topLeft(), rect.bottomRight());
                break;
            case ReportItem::Kind::Rectangle:
            case ReportItem::Kind::Ellipse:
                painter.setPen(pen(item, page.style(item), pixelsPerMm));
                painter.setBrush(page.style(item).fill);
                item.kind == ReportItem::Kind::Rectangle ? painter.drawRect(rect) : painter.drawEllipse(rect);
                break;
            case ReportItem::Kind::Image: {
                const QImage& image = page.image(item);
                QSizeF size = image.size();
                // The image keeps its proportions and sits at the top left: 200 x 100 in a 50 x 50
                // rectangle becomes 50 x 25.
                size.scale(rect.size(), Qt::KeepAspectRatio);
                painter.drawImage(QRectF(rect.topLeft(), size), image);
                break;
            }
        }
    }
    painter.restore();
}

void paintPages(QPainter& painter, QPagedPaintDevice& device, const ReportDocument& document, int fromPage,
                int toPage, double pixelsPerMm) {
    for (int page = fromPage; page <= toPage; ++page) {
        // The device already stands on a blank first page, so a break before it would leave an
        // empty sheet.
        if (page > fromPage)
            device.newPage();
        paintPage(painter, document.pages.at(page - 1), pixelsPerMm);
    }
}

}  // namespace vorlix::report
