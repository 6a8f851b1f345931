/*
 * Derives page size, printable area and Qt layout from one set of paper, orientation and margins.
 */
#include "report/output/PageSetup.h"

#include <QPageSize>

namespace vorlix::report {

namespace {
QPageSize pageSize(Paper paper) {
    return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
}
}  // namespace

QSizeF PageSetup::pageSizeMm() const {
    const QSizeF portrait = pageSize(paper).size(QPageSize::Millimeter);
    // QPageSize reports A4 as 210 x 297 whatever the orientation, so landscape swaps the sides to
    // 297 x 210.
    return landscape() ? portrait.transposed() : portrait;
}

QRectF PageSetup::printableRectMm() const {
    return QRectF(QPointF(0, 0), pageSizeMm()).marginsRemoved(margins);
}

QPageLayout PageSetup::pageLayout() const {
    return QPageLayout(pageSize(paper), orientation, margins, QPageLayout::Millimeter);
}

}  // namespace vorlix::report
