// Paper, orientation and margins of a report, in millimetres.
#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>

namespace vorlix::report {

enum class Paper { Letter, A4 };

struct PageSetup {
    Paper paper = Paper::Letter;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10};

    QSizeF pageSizeMm() const;       // oriented
    QRectF printableRectMm() const;  // the page less its margins
    QPageLayout pageLayout() const;
    bool landscape() const { return orientation == QPageLayout::Landscape; }
};

}  // namespace vorlix::report
