// One positioned thing on a generated page, in millimetres from the page's
// top-left corner. Painters, exporters and tests read these; nothing here
// depends on a paint device. A report makes its items by the thousand, so an
// item holds only what a text needs; what few items carry besides (a text's
// number, a shape's pen and fill, an image) its page keeps (ReportPage.h).
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

namespace vorlix::report {

struct ReportItem {
    enum class Kind : quint8 { Text, Line, Rectangle, Ellipse, Image };

    ReportItem() = default;
    // A text item, made in place: a default font would first copy the application's.
    ReportItem(const QRectF& rect, QString text, const QFont& font, Qt::Alignment alignment, const QColor& color,
               qint32 detail)
        : rect(rect), text(std::move(text)), font(font), color(color), alignment(alignment), detail(detail) {}
    // Moved, not copied, when a page's items grow: QFont's copy is not marked noexcept.
    ReportItem(const ReportItem&) = default;
    ReportItem(ReportItem&&) noexcept = default;
    ReportItem& operator=(const ReportItem&) = default;
    ReportItem& operator=(ReportItem&&) noexcept = default;

    QRectF rect;  // a line runs from rect.topLeft() to rect.bottomRight()

    // Text items.
    QString text;
    QFont font;

    // The text's colour, or a shape's pen colour. Colours as constants: a default is made per item.
    QColor color = QColor(0, 0, 0);  // black
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Where the page keeps the rest of this item, in the table its kind names;
    // -1 for a text that shows no number and was given no format.
    qint32 detail = -1;
    Kind kind = Kind::Text;
};

}  // namespace vorlix::report
