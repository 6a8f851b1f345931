#include "ui/controls/DBGrid.h"

#include "engine/Dataset.h"
#include "ui/controls/ColumnWidth.h"
#include "ui/controls/GridMenu.h"
#include "ui/controls/GridTitles.h"

#include <QEvent>
#include <QHeaderView>
#include <QMetaProperty>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace vorlix::ui {

DBGrid::DBGrid(QWidget* parent)
    : QTableView(parent), model_(new DatasetTableModel(this)), menu_(new GridMenu(*this)) {
    auto* titles = new GridTitles(this);
    titles->setSectionsClickable(true);  // as the view's own titles
    titles->setHighlightSections(true);
    setHorizontalHeader(titles);
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Uniform row heights: the view must never measure every row of a big table.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DBGrid::rowChosen);
    // Scrolled to the top over a row found by key: the rows above are read.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] {
        if (model_->keyFramed() && verticalScrollBar()->sliderPosition() == verticalScrollBar()->minimum())
            QMetaObject::invokeMethod(this, &DBGrid::revealRowsAbove, Qt::QueuedConnection);
    });
    connect(model_, &DatasetTableModel::editRefused, this, [this] { refused_ = true; });
    // The row found shows, as after a reset.
    connect(model_, &DatasetTableModel::frameMoved, this, [this] {
        const int row = model_->currentRow();
        if (row >= 0)
            scrollTo(model_->index(row, std::max(currentIndex().column(), 0)));
    });
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { model_->holdFetching(true); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        tellRowsShown();
        applyColumnWidths();
        // The scroll range follows the new rows before the current one is
        // scrolled to. Clamping the last scroll position into it puts it at the
        // end, which the view takes for the user reaching the end (reading a
        // batch of rows more): only the position the current row leaves counts.
        // A closed dataset has no row to scroll to: its empty grid is laid out
        // when it next paints, unless the dataset opens first (a refresh, a new
        // order) and the reset that shows its rows lays them out at once.
        if (dataSource() != nullptr && dataSource()->active())
            executeDelayedItemsLayout();
        model_->holdFetching(false);
        selectCurrentRow();
        if (verticalScrollBar()->value() == verticalScrollBar()->maximum() && model_->canFetchMore({}))
            model_->fetchMore({});
    });
    // A title translated or set in bold later widens its column when it no longer fits.
    connect(model_, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                if (orientation != Qt::Horizontal)
                    return;
                for (int i = first; i <= last && i < columnCount(); ++i)
                    if (horizontalHeader()->sectionResizeMode(i) != QHeaderView::Stretch) {
                        setColumnWidth(i, std::max(columnWidth(i), horizontalHeader()->sectionSizeHint(i)));
                        if (i < int(measuredWidths_.size()))
                            measuredWidths_[i] = std::max(measuredWidths_[i], columnWidth(i));
                    }
            });
}

void DBGrid::setDataSource(DataSource* source) {
    if (DataSource* old = model_->dataSource())
        disconnect(old, nullptr, this, nullptr);
    measuredFor_.reset();
    model_->setDataSource(source);
    if (source != nullptr)
        connect(source, &DataSource::scrolled, this, &DBGrid::selectCurrentRow);
}

void DBGrid::setColumns(std::vector<GridColumn> columns) {
    measuredFor_.reset();
    model_->setColumns(std::move(columns));
}

void DBGrid::applyColumnWidths() {
    const engine::Dataset* dataset = dataSource() != nullptr ? dataSource()->dataset() : nullptr;
    // A dataset reopened (a new order, a typed search, a refresh) keeps its columns: measured once for
    // them and the font, again once the dataset first opens, never while it is closed for a moment.
    const bool open = dataset != nullptr && dataset->active();
    QStringList measuring;
    for (const GridColumn& column : columns())
        measuring << column.fieldName;
    if (measuredFor_ != measuring || font() != measuredFont_ || (open && !measuredOpen_)) {
        measuredFor_ = measuring;
        measuredFont_ = font();
        measuredOpen_ = open;
        measuredWidths_.clear();
        for (int i = 0; i < columnCount(); ++i)
            measuredWidths_.push_back(measureColumn(i, dataset));
    }
    for (int i = 0; i < columnCount(); ++i) {
        setColumnWidth(i, measuredWidths_[i]);
        horizontalHeader()->setSectionResizeMode(
            i, columns()[i].stretch ? QHeaderView::Stretch : QHeaderView::Interactive);
    }
}

int DBGrid::measureColumn(int i, const engine::Dataset* dataset) const {
    const GridColumn& column = columns()[i];
    QStringList widest;
    if (!column.widest.isEmpty())
        widest << column.widest;
    if (const engine::Field* field = dataset != nullptr ? dataset->findField(column.fieldName) : nullptr)
        widest << widestCandidates(*field);
    // Without a design width or a known widest value, the view's default stands in for the values.
    const int design =
        column.width > 0 || !widest.isEmpty() ? column.width : horizontalHeader()->defaultSectionSize();
    return std::max({design, cellWidth(fontMetrics(), widest), horizontalHeader()->sectionSizeHint(i)});
}

int DBGrid::columnsWidth() const {
    int width = 0;
    for (int i = 0; i < columnCount(); ++i)
        width += columnWidth(i);
    return width;
}

int DBGrid::fittingWidth(double screenScale) const {
    return columnCount() + int(std::lround(16 * screenScale)) + 5 + columnsWidth();
}

void DBGrid::selectCurrentRow() {
    model_->followDataset();
    const int row = model_->currentRow();
    model_->fetchThrough(row);
    following_ = true;
    if (row >= 0) {
        const QModelIndex current = currentIndex();
        const QModelIndex target = model_->index(row, current.isValid() ? current.column() : 0);
        // A reset of the model already selected it: selecting again only costs.
        if (target != current || !selectionModel()->isRowSelected(row, {}))
            setCurrentIndex(target);
    } else {
        selectionModel()->clearCurrentIndex();
    }
    following_ = false;
}

void DBGrid::rowChosen(const QModelIndex& current) {
    DataSource* source = model_->dataSource();
    if (following_ || !current.isValid() || source == nullptr || !source->active())
        return;
    if (current.row() != model_->currentRow() && !source->guarded([&] { model_->moveToRow(current.row()); }))
        selectCurrentRow();  // the record left could not be posted: stay on it
}

QModelIndex DBGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (model_->keyFramed()) {
        // Over a row found by key the ends are the dataset's, and the rows
        // above are read as the cursor nears them.
        DataSource* source = dataSource();
        if ((action == MoveHome || action == MoveEnd) && (modifiers & Qt::ControlModifier) &&
            source != nullptr) {
            source->guarded(
                [&] { action == MoveHome ? source->dataset()->first() : source->dataset()->last(); });
            return currentIndex();  // the grid followed the dataset
        }
        if ((action == MoveUp || action == MovePageUp) && currentIndex().row() <= rowsPerPage())
            revealRowsAbove();
    }
    // The rows are announced in batches: the last one must be known first.
    if (action == MoveEnd && (modifiers & Qt::ControlModifier))
        model_->fetchToEnd();
    return QTableView::moveCursor(action, modifiers);
}

void DBGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    followViewportHeight();
}

QRect DBGrid::menuAnchor() const {
    return menu_->anchor();
}

bool DBGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize)
        followViewportHeight();
    return QTableView::viewportEvent(event);
}

// The rows the viewport holds, a part-shown one too: the dataset's first page
// reads them, and a row found by key is read with as many each way.
void DBGrid::followViewportHeight() {
    const int rowHeight = std::max(1, verticalHeader()->defaultSectionSize());
    const int rows = (viewport()->height() + rowHeight - 1) / rowHeight;
    rowsShown_ = rows;
    model_->setRowsShown(rows);
    tellRowsShown();
}

// A row found by key is read with a screenful of rows each way: this grid's.
void DBGrid::tellRowsShown() {
    DataSource* source = dataSource();
    if (rowsShown_ > 0 && source != nullptr && source->dataset() != nullptr)
        source->dataset()->setKeyFramePage(rowsShown_);
}

int DBGrid::rowsPerPage() const {
    return std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
}

void DBGrid::revealRowsAbove() {
    const int top = rowAt(0);
    const int added = model_->fetchBefore();
    if (added > 0 && top >= 0)
        scrollTo(model_->index(top + added, std::max(currentIndex().column(), 0)), PositionAtTop);
}

bool DBGrid::commitEditor() {
    QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr;
    if (editor == nullptr)
        return true;
    commitData(editor);
    if (keptEditor_ == editor)
        return false;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void DBGrid::commitData(QWidget* editor) {
    // While the refusal's message box is up, the editor loses the focus and its
    // delegate commits and closes it again: one message, and the editor stays.
    // An editor already closed (hidden until it goes) may still get the
    // delegate's queued commit.
    if (committing_ || editor == nullptr || editor->isHidden())
        return;
    committing_ = true;
    refused_ = false;
    keptEditor_ = nullptr;
    // The record going into Edit refreshes the open editors from the model:
    // a refused text is put back from here.
    const QMetaProperty typed = editor->metaObject()->userProperty();
    const QVariant text = typed.read(editor);
    QTableView::commitData(editor);
    committing_ = false;
    if (refused_) {
        typed.write(editor, text);
        keptEditor_ = editor;
        editor->setFocus();
    }
}

void DBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (committing_)
        return;
    if (editor != nullptr && editor == keptEditor_ && hint != QAbstractItemDelegate::RevertModelCache) {
        editor->setFocus();  // the refused text stays for correction; Esc alone abandons it
        return;
    }
    if (editor == nullptr || editor->isHidden())
        return;
    keptEditor_ = nullptr;
    QTableView::closeEditor(editor, hint);
}

}  // namespace vorlix::ui
