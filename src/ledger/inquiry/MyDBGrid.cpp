#include "ledger/inquiry/MyDBGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace vorlix::ledger {

namespace {

// Grid columns: 0 the zero-width one, 1..3 account no., name and year (kept in
// view), 4 the opening balance, 5..16 the periods, 17 the total change.
constexpr int kLastFrozen = 3;
constexpr int kFirstScrolling = 4;
constexpr int kLastHideable = 15;  // period 11: period 12 and the total always stay
constexpr int kMostHidden = kLastHideable - kFirstScrolling + 1;

// Paints the account no., name and year cells on the light 3D colour unless selected.
class FrozenCellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() >= 1 && index.column() <= kLastFrozen && !(option->state & QStyle::State_Selected))
            option->backgroundBrush = option->palette.brush(QPalette::Midlight);
    }
};

}  // namespace

TmyDBGrid::TmyDBGrid(QWidget* parent) : ui::DBGrid(parent) {
    setItemDelegate(new FrozenCellDelegate(this));
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(model(), &QAbstractItemModel::modelReset, this, [this] {
        applyHiddenColumns();
        syncScrollBar();
    });
}

void TmyDBGrid::setDesignColumns(std::vector<ui::GridColumn> columns) {
    columns.insert(columns.begin(), ui::GridColumn{});
    hiddenColumns_ = 0;
    setColumns(std::move(columns));
}

void TmyDBGrid::applyHiddenColumns() {
    QScopedValueRollback guard(adjusting_, true);
    if (columnCount() > 0)
        setColumnHidden(0, true);
    for (int column = kFirstScrolling; column <= kLastHideable && column < columnCount(); ++column)
        setColumnHidden(column, column - kFirstScrolling < hiddenColumns_);
}

void TmyDBGrid::syncScrollBar() {
    if (columnCount() <= kLastHideable)
        return;  // before the design columns
    QScopedValueRollback guard(adjusting_, true);
    // How many more columns must go for the rest to fit.
    int width = horizontalHeader()->length();
    int more = 0;
    for (int column = kFirstScrolling + hiddenColumns_;
         column <= kLastHideable && width > viewport()->width(); ++column, ++more)
        width -= columnWidth(column);
    QScrollBar* bar = horizontalScrollBar();
    bar->setRange(0, hiddenColumns_ + more);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(hiddenColumns_);
    horizontalHeader()->setOffset(0);
}

void TmyDBGrid::TopLeftChanged() {
    hiddenColumns_ = std::min(horizontalScrollBar()->value(), kMostHidden);
    applyHiddenColumns();
    syncScrollBar();
}

void TmyDBGrid::updateGeometries() {
    {
        QScopedValueRollback guard(adjusting_, true);
        ui::DBGrid::updateGeometries();
    }
    syncScrollBar();
}

void TmyDBGrid::scrollContentsBy(int dx, int dy) {
    ui::DBGrid::scrollContentsBy(0, dy);
    if (dx != 0 && !adjusting_)
        TopLeftChanged();
}

void TmyDBGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QScopedValueRollback guard(adjusting_, true);
    const int hidden = horizontalScrollBar()->value();
    // The current cell may sit in the zero-width column, which the view would not scroll to.
    const QModelIndex visible =
        index.isValid() && isColumnHidden(index.column()) ? index.siblingAtColumn(1) : index;
    ui::DBGrid::scrollTo(visible, hint);
    horizontalScrollBar()->setValue(hidden);
}

void TmyDBGrid::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) &&
        event->modifiers() == Qt::NoModifier) {
        horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Right
                                                 ? QAbstractSlider::SliderSingleStepAdd
                                                 : QAbstractSlider::SliderSingleStepSub);
        event->accept();
        return;
    }
    ui::DBGrid::keyPressEvent(event);
}

}  // namespace vorlix::ledger
