#include "ui/controls/GridTitles.h"

#include <QFont>
#include <QStyle>

namespace vorlix::ui {

GridTitles::GridTitles(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

// What a title's size depends on: the header's font and style, and each
// shown title's text, font and picture.
QStringList GridTitles::measuredFor() const {
    QStringList key{font().key(), style()->name(), QString::number(isSortIndicatorShown())};
    const QAbstractItemModel* m = model();
    for (int i = 0; m != nullptr && i < count(); ++i) {
        if (isSectionHidden(i))
            continue;
        key << m->headerData(i, orientation(), Qt::DisplayRole).toString()
            << m->headerData(i, orientation(), Qt::FontRole).value<QFont>().key()
            << QString::number(m->headerData(i, orientation(), Qt::DecorationRole).isValid());
    }
    return key;
}

QSize GridTitles::sizeHint() const {
    QStringList key = measuredFor();
    if (key != measuredFor_ || !measured_.isValid()) {
        measured_ = QHeaderView::sizeHint();
        measuredFor_ = std::move(key);
    }
    return measured_;
}

}  // namespace vorlix::ui
