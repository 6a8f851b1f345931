// The item line grid's keys and picker: see ItemLineGrid.h.
#include "inventory/common/ItemLineGrid.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"

#include <QKeyEvent>

namespace vorlix::inventory {

using engine::DatasetState;

ItemLineGrid::ItemLineGrid(ui::DBGrid& grid, engine::Table& lines, ui::DataSource& source, QWidget& backTab)
    : grid_(grid), lines_(lines), source_(source), backTab_(backTab) {}

int ItemLineGrid::currentColumn() const {
    return grid_.currentIndex().column();
}

bool ItemLineGrid::inItemColumn() const {
    const int column = currentColumn();
    if (column < 0)
        return false;
    const QString& field = grid_.columns()[size_t(column)].fieldName;
    return field == "ItemNo" || field == "ItemDescription";
}

void ItemLineGrid::newLine() {
    if (!grid_.commitEditor())
        return;
    const bool added = source_.guarded([this] { lines_.append(); });
    grid_.setFocus();
    if (added)
        grid_.setCurrentIndex(grid_.model()->index(grid_.datasetModel().currentRow(), 0));
}

void ItemLineGrid::deleteLine() {
    if (lines_.isEmpty() && lines_.state() != DatasetState::Insert)
        return;
    source_.guarded([this] {
        if (lines_.state() == DatasetState::Insert)
            lines_.cancel();
        else
            lines_.deleteRecord();
    });
}

void ItemLineGrid::pickItem(const QString& firstKey) {
    if (!inItemColumn())
        return;
    ui::PickRequest request;
    request.kind = "Item";
    request.caption = _("Item");
    request.currentId = lines_.isEmpty() ? QVariant() : lines_.fieldByName("ItemID").value();
    request.firstKey = firstKey;
    request.order = grid_.columns()[size_t(currentColumn())].fieldName == "ItemNo" ? "ItemNo" : "ItemDescription1";
    const std::optional<QVariant> chosen = ui::pick(request, ui::currentCellRect(grid_));
    if (!chosen)
        return;
    source_.guarded([&] {
        if (lines_.isEmpty() && lines_.state() == DatasetState::Browse)
            lines_.append();
        else if (lines_.state() == DatasetState::Browse)
            lines_.edit();
        lines_.fieldByName("ItemID").setValue(*chosen);
    });
}

void ItemLineGrid::moveToNextCell() {
    if (!grid_.commitEditor())
        return;
    const int column = currentColumn();
    if (column + 1 < grid_.columnCount()) {
        grid_.setCurrentIndex(grid_.model()->index(grid_.datasetModel().currentRow(), column + 1));
        return;
    }
    const bool moved = source_.guarded([this] {
        if (lines_.state() != DatasetState::Browse)
            lines_.post();
        lines_.next();
        if (lines_.eof())
            lines_.append();
    });
    if (moved)  // else the refusal has chosen the cell to correct
        grid_.setCurrentIndex(grid_.model()->index(grid_.datasetModel().currentRow(), 0));
}

bool ItemLineGrid::key(QKeyEvent* event) {
    const bool itemColumn = inItemColumn();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && itemColumn && (event->modifiers() & Qt::ControlModifier))
        return true;  // swallowed
    if (enter) {
        moveToNextCell();
        return true;
    }
    if (event->key() == Qt::Key_PageDown) {
        newLine();
        return true;
    }
    if (event->key() == Qt::Key_Backtab && currentColumn() <= 0 && grid_.datasetModel().currentRow() <= 0) {
        backTab_.setFocus();
        return true;
    }
    if (itemColumn && event->key() == Qt::Key_Delete) {
        source_.guarded([this] {
            if (lines_.state() == DatasetState::Browse)
                lines_.edit();
            lines_.fieldByName("ItemID").clear();
        });
        return true;
    }
    if (itemColumn && !event->text().isEmpty() && event->text().at(0).isPrint() &&
        !(event->modifiers() & Qt::ControlModifier)) {
        pickItem(event->text());
        return true;
    }
    return false;
}

void ItemLineGrid::enterLines() {
    grid_.setFocus();
    if (source_.guarded([this] { lines_.first(); }) && !lines_.isEmpty())
        grid_.setCurrentIndex(grid_.model()->index(0, 0));
    else
        newLine();
}

}  // namespace vorlix::inventory
