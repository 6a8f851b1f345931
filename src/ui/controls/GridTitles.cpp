/*
 * Keeps the header's last size hint together with what it was measured from, and has QHeaderView
 * measure again only when that differs.
 */
#include "ui/controls/GridTitles.h"

#include <QFont>
#include <QStyle>

namespace vorlix::ui {

GridTitles::GridTitles(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

// The header's font and style, and each shown title's text, font and picture.
GridTitles::Measured GridTitles::measuredFor() const {
    Measured key{font(), style()->name(), isSortIndicatorShown(), {}, {}, {}};
    const QAbstractItemModel* m = model();
    for (int i = 0; m != nullptr && i < count(); ++i) {
        // Hiding or showing a titled column changes the lists, so the kept size no longer matches.
        if (isSectionHidden(i))
            continue;
        key.titles << m->headerData(i, orientation(), Qt::DisplayRole).toString();
        key.fonts << m->headerData(i, orientation(), Qt::FontRole).value<QFont>();
        key.pictures << m->headerData(i, orientation(), Qt::DecorationRole).isValid();
    }
    return key;
}

QSize GridTitles::sizeHint() const {
    Measured key = measuredFor();
    // On the first call measuredFor_ is empty and thus unequal to every key.
    if (key != measuredFor_ || !measured_.isValid()) {
        measured_ = QHeaderView::sizeHint();
        measuredFor_ = std::move(key);
    }
    return measured_;
}

}  // namespace vorlix::ui
