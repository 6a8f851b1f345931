/*
 * Keeps the view's current row and the dataset's current record in step. A model reset sizes the
 * columns and then selects the current record, and a scroll of the data source selects it again. A
 * row picked in the view travels the other way, through rowChosen to the dataset. The flag
 * following_ marks selections that come from the dataset, so that they are not sent back to it.
 */
#include "DBGrid.h"

#include "ColumnWidth.h"
#include "engine/Dataset.h"

#include <QHeaderView>
#include <algorithm>

namespace vorlix::ui {

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new DatasetTableModel(this)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Uniform row heights: the view must never measure every row of a big table.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Has to follow setModel, which creates the selection model; a later setModel would bring a
    // new one without this connection.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DBGrid::rowChosen);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyColumnWidths();
        selectCurrentRow();
    });
    // A title translated or set in bold later widens its column when it no longer fits.
    connect(model_, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                if (orientation != Qt::Horizontal)
                    return;
                // Columns only grow here: with a title needing 95, a column of 80 becomes 95 and
                // one of 120 stays. Stretched columns are skipped because the header sets their
                // width.
                for (int i = first; i <= last && i < columnCount(); ++i)
                    if (horizontalHeader()->sectionResizeMode(i) != QHeaderView::Stretch)
                        setColumnWidth(i, std::max(columnWidth(i), horizontalHeader()->sectionSizeHint(i)));
            });
}

// The old source is disconnected first, or its scrolling would go on moving this grid's selection.
void DBGrid::setDataSource(DataSource* source) {
    if (DataSource* old = model_->dataSource())
        disconnect(old, nullptr, this, nullptr);
    model_->setDataSource(source);
    if (source != nullptr)
        connect(source, &DataSource::scrolled, this, &DBGrid::selectCurrentRow);
}

void DBGrid::setColumns(std::vector<GridColumn> columns) {
    model_->setColumns(std::move(columns));
}

void DBGrid::applyColumnWidths() {
    const engine::Dataset* dataset = dataSource() != nullptr ? dataSource()->dataset() : nullptr;
    for (int i = 0; i < columnCount(); ++i) {
        const GridColumn& column = columns()[i];
        QStringList widest;
        if (!column.widest.isEmpty())
            widest << column.widest;
        if (const engine::Field* field = dataset != nullptr ? dataset->findField(column.fieldName) : nullptr)
            widest << widestCandidates(*field);
        // Without a design width or a known widest value, the view's default stands in for the values.
        const int design =
            column.width > 0 || !widest.isEmpty() ? column.width : horizontalHeader()->defaultSectionSize();
        // The largest need wins: design 60, widest value 84 and title 70 give 84. A list without
        // candidates measures 0 and so has no say.
        setColumnWidth(
            i, std::max({design, cellWidth(fontMetrics(), widest), horizontalHeader()->sectionSizeHint(i)}));
        horizontalHeader()->setSectionResizeMode(
            i, column.stretch ? QHeaderView::Stretch : QHeaderView::Interactive);
    }
}

// Adds up the columns alone; frame, row header and scroll bar are not counted.
int DBGrid::columnsWidth() const {
    int width = 0;
    for (int i = 0; i < columnCount(); ++i)
        width += columnWidth(i);
    return width;
}

void DBGrid::selectCurrentRow() {
    const int row = model_->currentRow();
    model_->fetchThrough(row);
    // setCurrentIndex emits currentRowChanged before it returns, so rowChosen runs while the flag
    // is still set and leaves the dataset alone.
    following_ = true;
    if (row >= 0) {
        const QModelIndex current = currentIndex();
        // Keeps the column the user was in; column 0 is used when nothing was current.
        setCurrentIndex(model_->index(row, current.isValid() ? current.column() : 0));
    } else {
        selectionModel()->clearCurrentIndex();
    }
    following_ = false;
}

void DBGrid::rowChosen(const QModelIndex& current) {
    DataSource* source = model_->dataSource();
    if (following_ || !current.isValid() || source == nullptr || !source->active())
        return;
    // Nothing is moved when the dataset is already on that row, which also spares it a needless
    // post.
    if (current.row() != model_->currentRow() &&
        !source->guarded([&] { source->dataset()->setRecNo(current.row()); }))
        selectCurrentRow();  // the record left could not be posted: stay on it
}

}  // namespace vorlix::ui
