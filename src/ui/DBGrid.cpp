#include "DBGrid.h"

#include <QHeaderView>
#include <QMetaProperty>

namespace vorlix::ui {

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new DatasetTableModel(this)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Uniform row heights: the view must never measure every row of a big table.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DBGrid::rowChosen);
    connect(model_, &DatasetTableModel::editRefused, this, [this] { refused_ = true; });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyColumnWidths();
        selectCurrentRow();
    });
}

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
    for (int i = 0; i < columnCount(); ++i)
        if (columns()[i].width > 0)
            setColumnWidth(i, columns()[i].width);
}

void DBGrid::selectCurrentRow() {
    const int row = model_->currentRow();
    model_->fetchThrough(row);
    following_ = true;
    if (row >= 0) {
        const QModelIndex current = currentIndex();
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
    if (current.row() != model_->currentRow() &&
        !source->guarded([&] { source->dataset()->setRecNo(current.row()); }))
        selectCurrentRow();  // the record left could not be posted: stay on it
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
