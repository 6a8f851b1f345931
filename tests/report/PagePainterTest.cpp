// Lines, shapes and images painted from a generated page, read back as pixels:
// each keeps its own pen, fill and picture among texts and other items.
#include "report/engine/ReportImage.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportShape.h"
#include "report/output/PagePainter.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace vorlix::report {
namespace {

QImage picture(Qt::GlobalColor colour) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(PagePainterTest, EachLineShapeAndImageKeepsItsOwnPenFillAndPicture) {
    ReportShape red(QRectF(0, 0, 10, 10));
    red.fill = Qt::red;
    ReportShape blue(QRectF(0, 0, 10, 10), ReportShape::Shape::Ellipse);
    blue.fill = Qt::blue;
    // The second line is given no width and keeps the default pen, which must not take over the 2
    // mm of the first.
    const ReportLine thick(QRectF(0, 0, 30, 0), 2), thin(QRectF(0, 0, 30, 0));
    const ReportImage green(QRectF(0, 0, 10, 10), picture(Qt::green));
    const ReportImage cyan(QRectF(0, 0, 10, 10), picture(Qt::cyan));
    const ReportLabel label(QRectF(0, 0, 30, 5), "1,234.50");

    ReportPage page;
    const PrintContext context;
    // The second shape, line and image are each printed after items of other kinds, so a painter
    // that reused the pen, fill or picture of an earlier item would show the wrong colour. The
    // offsets are in millimetres and keep the items apart.
    red.print(context, {0, 0}, page);
    label.print(context, {0, 40}, page);
    thick.print(context, {0, 20}, page);
    green.print(context, {20, 0}, page);
    blue.print(context, {40, 0}, page);
    thin.print(context, {0, 30}, page);
    cyan.print(context, {60, 0}, page);

    // At 4 pixels to the millimetre the 80 by 50 mm area becomes an image of 320 by 200 pixels.
    constexpr double kPixelsPerMm = 4;
    QImage out(QSize(80, 50) * kPixelsPerMm, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    paintPage(painter, page, kPixelsPerMm);
    // Painting has to be finished before the pixels are read.
    painter.end();

    // Each coloured probe is the middle of a 10 mm item: green is printed at x 20, so its middle
    // is at 25. The line probes lie 0.7 mm below the lines, within the 1 mm that the thick pen
    // reaches to each side but clear of the thin one.
    const struct {
        QPointF mm;
        QColor colour;
    } probes[] = {
        {{5, 5}, Qt::red},
        {{25, 5}, Qt::green},
        {{45, 5}, Qt::blue},
        {{65, 5}, Qt::cyan},
        {{15, 20.7}, Qt::black},  // inside the 2 mm pen
        {{15, 30.7}, Qt::white},  // beside the thin one
    };
    for (const auto& probe : probes)
        EXPECT_EQ(out.pixelColor((probe.mm * kPixelsPerMm).toPoint()), probe.colour)
            << probe.mm.x() << "," << probe.mm.y();
}

}  // namespace
}  // namespace vorlix::report
