// The lines grid's keyboard: see DocumentLineGrid.h.
#include "ledger/common/DocumentLineGrid.h"

#include "engine/Table.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"

#include <QKeyEvent>

namespace vorlix::ledger {

using engine::DatasetState;

// The grid, the table, the source and the header control behind `backTab` stay owned by the
// window, as only references are held, so they must outlive this object.
DocumentLineGrid::DocumentLineGrid(ui::DBGrid& grid, engine::Table& lines, ui::DataSource& source,
                                   std::function<QWidget*()> backTab)
    : grid_(grid), lines_(lines), source_(source), backTab_(std::move(backTab)) {}

QString DocumentLineGrid::currentField() const {
    const int column = grid_.currentIndex().column();
    return column < 0 ? QString() : grid_.columns()[size_t(column)].fieldName;
}

// The row comes from the dataset's current record, not from the grid's current cell, so the cell
// lands on the line being edited. A field that no column shows leaves the current cell as it is.
void DocumentLineGrid::goToColumn(const QString& field) {
    const auto& columns = grid_.columns();
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].fieldName == field)
            grid_.setCurrentIndex(grid_.model()->index(grid_.datasetModel().currentRow(), int(i)));
}

void DocumentLineGrid::newLine() {
    // A value still in the cell editor must go into its field first; when that fails, nothing is
    // appended and the user stays in the cell.
    if (!grid_.commitEditor())
        return;
    grid_.setFocus();
    if (source_.guarded([this] { lines_.append(); }))
        grid_.setCurrentIndex(grid_.model()->index(grid_.datasetModel().currentRow(), 0));
}

void DocumentLineGrid::deleteLine() {
    grid_.setFocus();
    // A line still being inserted can be dropped even when the table holds no other.
    if (lines_.isEmpty() && lines_.state() != DatasetState::Insert)
        return;
    // An inserted line is not stored yet, so it is cancelled; a stored one is deleted.
    source_.guarded([this] {
        if (lines_.state() == DatasetState::Insert)
            lines_.cancel();
        else
            lines_.deleteRecord();
    });
}

void DocumentLineGrid::moveToNextCell() {
    if (!grid_.commitEditor())
        return;
    // Asked only after the commit, so that `jumpFrom` can decide on the value just typed. A jump
    // stays on the same line and stores nothing.
    const QString jump = jumpFrom ? jumpFrom(currentField()) : QString();
    if (!jump.isEmpty()) {
        goToColumn(jump);
        return;
    }
    const int column = grid_.currentIndex().column();
    // With five columns, column 3 moves on to 4, and from column 4 the line is stored.
    if (column + 1 < grid_.columnCount()) {
        grid_.setCurrentIndex(grid_.model()->index(grid_.datasetModel().currentRow(), column + 1));
        return;
    }
    // The post comes before the move, so a refused line stops here and stays current. Running past
    // the end after `next` means the stored line was the last, and a new one is appended.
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

bool DocumentLineGrid::navigationKey(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        moveToNextCell();
        return true;
    }
    if (event->key() == Qt::Key_PageDown) {
        newLine();
        return true;
    }
    // Without a current cell the column is -1, which counts as the first one; other positions
    // leave the key to the caller.
    if (event->key() == Qt::Key_Backtab && grid_.currentIndex().column() <= 0 &&
        grid_.datasetModel().currentRow() <= 0) {
        backTab_()->setFocus();
        return true;
    }
    return false;
}

void DocumentLineGrid::enterLines() {
    grid_.setFocus();
    if (source_.guarded([this] { lines_.first(); }) && !lines_.isEmpty())
        grid_.setCurrentIndex(grid_.model()->index(0, 0));
    else
        newLine();
}

bool typesCharacter(const QKeyEvent* event) {
    // Codes up to 27 take in Backspace (8), Tab (9), Enter (13) and Escape (27); a space (32)
    // counts as typed.
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).unicode() > 27 && !(event->modifiers() & Qt::ControlModifier);
}

}  // namespace vorlix::ledger
