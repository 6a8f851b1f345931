/*
 * Surrounds a list window's grid with a button bar and keeps the window's caption, filter tick and
 * filter-off image in step through showFiltered(). Header clicks go to clickTitle(), which looks
 * the column up in what setSortColumns() and setFilterColumns() stored. The first size is recorded
 * once by fitRowsOnFirstShow() and reused by restoreSize(), which a double click on the bar also
 * runs.
 */
#include "ui/windows/ListWindowFrame.h"

#include "ui/controls/DBGrid.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/windows/EventActions.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::ui {

ListWindowFrame::ListWindowFrame(QWidget& window, DBGrid& grid, Captions captions)
    : QObject(&window), window_(window), grid_(grid), captions_(std::move(captions)) {
    bar_ = new QWidget(&window);
    bar_->setObjectName("panelButtons");
    row_ = new QHBoxLayout(bar_);
    row_->setContentsMargins(4, 4, 4, 4);
    onDoubleClick(*bar_, [this] { restoreSize(); });
    window_.setWindowTitle(captions_.plain);
    // A bold title names the sort column; the selected row must not make every title bold.
    grid_.horizontalHeader()->setHighlightSections(false);
}

// Adding the bar and the grid to this layout moves them under the new widget, so a second call
// would take them out of the first one.
QWidget* ListWindowFrame::body() {
    auto* central = new QWidget(&window_);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar_);
    layout->addWidget(&grid_);
    return central;
}

QPushButton* ListWindowFrame::addButton(const char* name, const QString& text,
                                        std::function<void()> handler) {
    auto* button = new QPushButton(text, bar_);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [handler = std::move(handler)] { handler(); });
    row_->addWidget(button);
    return button;
}

QToolButton* ListWindowFrame::addFilterOffImage(std::function<void()> handler) {
    filterOff_ = new QToolButton(bar_);
    filterOff_->setObjectName("imgFilterOff");
    filterOff_->setText(QStringLiteral("✕"));
    filterOff_->setAutoRaise(true);
    filterOff_->setFocusPolicy(Qt::NoFocus);
    filterOff_->setVisible(false);
    connect(filterOff_, &QToolButton::clicked, this, [handler = std::move(handler)] { handler(); });
    row_->addWidget(filterOff_);
    return filterOff_;
}

void ListWindowFrame::addStretch() {
    row_->addStretch();
}

void ListWindowFrame::addWidget(QWidget* widget) {
    widget->setParent(bar_);
    row_->addWidget(widget);
}

void ListWindowFrame::showFiltered(bool on) {
    // setChecked() emits toggled but not triggered, so a handler connected to triggered does not
    // run again from here. The item and the image are both optional.
    if (filterItem_)
        filterItem_->setChecked(on);
    window_.setWindowTitle(on ? captions_.filtered : captions_.plain);
    if (filterOff_)
        filterOff_->setVisible(on);
}

// The item's tick is the only record of the state: with no filter item set, this is false even
// after showFiltered(true).
bool ListWindowFrame::filtered() const {
    return filterItem_ && filterItem_->isChecked();
}

void ListWindowFrame::fitRowsOnFirstShow(int rows) {
    // Before the window is shown its layout has not given the grid its height yet.
    if (firstSize_.isValid() || !window_.isVisible())
        return;
    // The grid takes every pixel the window gains, so the viewport grows by the difference.
    const int rowHeight = grid_.verticalHeader()->defaultSectionSize();
    // For example, a window 300 high with a 150 high viewport, asked for 10 rows of 20, becomes
    // 300 + 200 - 150 = 350 high. A valid firstSize_ also marks the fitting as done.
    firstSize_ = QSize(window_.width(), window_.height() + rows * rowHeight - grid_.viewport()->height());
    window_.resize(firstSize_);
}

void ListWindowFrame::restoreSize() {
    if (firstSize_.isValid())
        window_.resize(firstSize_);
}

// Title clicks reach clickTitle() only after this call, so filter columns depend on it too. Call
// it once: each call adds another connection, and a click would then act twice. The actions are
// kept as plain pointers and must outlive their use here.
void ListWindowFrame::setSortColumns(std::map<int, QAction*> sorts, QMenu* sortBy) {
    sorts_ = std::move(sorts);
    sortBy_ = sortBy;
    grid_.horizontalHeader()->setSectionsClickable(true);
    connect(grid_.horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { clickTitle(column); });
}

void ListWindowFrame::setFilterColumns(std::set<int> columns, std::function<void()> openFilter) {
    filterColumns_ = std::move(columns);
    openFilter_ = std::move(openFilter);
}

void ListWindowFrame::showSortColumn(int column) {
    for (int c = 0; c < grid_.columnCount(); ++c)
        grid_.datasetModel().setColumnBoldTitle(c, c == column);
}

void ListWindowFrame::clickTitle(int column) {
    // A column listed both as sort and as filter column sorts, since the sort map is asked first.
    if (const auto sort = sorts_.find(column); sort != sorts_.end()) {
        // The zero timer lets the header finish its mouse handling before the list is sorted
        // again. The action is the timer's context, so nothing fires if it is deleted meanwhile.
        QTimer::singleShot(0, sort->second, &QAction::trigger);
        return;
    }
    if (filterColumns_.count(column) != 0) {
        QTimer::singleShot(0, this, [this] { openFilter_(); });
        return;
    }
    if (sortBy_)
        popupUnder(*sortBy_, columnTitleRect(grid_, column));
}

}  // namespace vorlix::ui
