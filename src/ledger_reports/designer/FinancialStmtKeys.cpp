// The designer's keyboard: Enter moving through cells and controls, Page Down
// to a new line, the Type column's letters, Delete on the property grids, and
// the account pickers opened by a typed key.
#include "ledger_reports/designer/FinancialStmtForm.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger_reports/designer/StatementDesignRules.h"
#include "shell/services/SwallowAlt.h"
#include "ui/controls/DBComboBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DBMemo.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/pickers/Pickers.h"
#include "ui/language/Translate.h"

#include <QKeyEvent>
#include <QTabWidget>

namespace vorlix::ledger_reports {

namespace {

// Return on the main keyboard and Enter on the keypad are different key codes in Qt.
bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// A key that types a character: code above 27, space included.
QChar typedKey(const QKeyEvent& key) {
    // Keys that produce no text, such as the arrows, fail the length test. Tab (9) and Esc (27)
    // fail the code test, while a space (32) passes. With Ctrl or Alt held the result is null, so
    // shortcuts never open a picker.
    const QString text = key.text();
    if (text.size() != 1 || text.at(0).unicode() <= 27 ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return {};
    return text.at(0);
}

// The statement must select one field and name its parameter Value. Without a matching row the
// result is a null QVariant, so an unknown account is not an error here.
QVariant accountField(engine::Database& db, const char* sql, const QVariant& value) {
    engine::Query query(db);
    query.sql = {sql};
    query.setParam("Value", value);
    query.open();
    return query.eof() ? QVariant() : query.field(0).value();
}

}  // namespace

// Sees the keys of the watched controls before they do; true means the key is used up. The order
// matters: Alt combinations are swallowed first, then grids get their own handling, and the memo
// keeps the rest, Enter included. Only title and column format are left for Enter to move on from.
// On losing the focus the memo goes back to its first line.
bool TfrmFinancialStmt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == memoNotes && event->type() == QEvent::FocusOut)
        memoNotes->moveCursor(QTextCursor::Start);
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto& key = *static_cast<QKeyEvent*>(event);
    if (shell::swallowAlt(&key))
        return true;
    if (watched == DBGrid1 || watched == gridAccounts || watched == gridTotals)
        return gridKey(*static_cast<ui::DBGrid*>(watched), key);
    if (watched == memoNotes)
        return false;
    if (isEnter(key) && key.modifiers() == Qt::NoModifier) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmFinancialStmt::keyPressEvent(QKeyEvent* event) {
    if (shell::swallowAlt(event))
        return;
    // Reached when the focused control has not used the key. Outside the grids Page Down goes to
    // the first line; inside a grid gridKey() takes it first and adds a new line.
    if (event->key() == Qt::Key_PageDown) {
        DBGrid1->setFocus();
        data_->tblFStmtLin.first();
        selectFirstColumn(*DBGrid1);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Keys common to the three grids come first, then those of the grid itself. Page Down adds a
// statement line even from the accounts or totals grid. Esc is taken only while a row is pending.
bool TfrmFinancialStmt::gridKey(ui::DBGrid& grid, QKeyEvent& key) {
    if (key.key() == Qt::Key_PageDown) {
        btnNewClick();
        return true;
    }
    // Esc undoes the row being entered or edited, as the refusals say.
    if (key.key() == Qt::Key_Escape && pending(*grid.dataSource()->dataset())) {
        grid.dataSource()->cancel();
        return true;
    }
    if (&grid == DBGrid1)
        return linesKey(key);
    return &grid == gridAccounts ? accountsKey(key) : totalsKey(key);
}

bool TfrmFinancialStmt::linesKey(QKeyEvent& key) {
    const QModelIndex at = DBGrid1->currentIndex();
    if (isEnter(key) && !(key.modifiers() & Qt::ControlModifier)) {
        moveToNextCell(*DBGrid1);
        return true;
    }
    // Shift+Tab on the first cell leaves the grid backwards. The <= also covers the index of -1
    // that a grid without a current cell reports.
    if (key.key() == Qt::Key_Backtab && at.column() <= 0 && at.row() <= 0) {
        cboColumnFormat->setFocus();
        return true;
    }
    const QChar typed = typedKey(key);
    // In the Type column a letter chooses the type directly instead of opening the cell's editor.
    if (at.column() == 1 && !typed.isNull() && QString("HDTdht").contains(typed.toUpper())) {
        typeKey(typed);
        return true;
    }
    return false;
}

void TfrmFinancialStmt::typeKey(QChar key) {
    engine::Table& line = data_->tblFStmtLin;
    if (line.isEmpty() && !pending(line))
        return;
    // The new type depends on the present one as well as on the letter. No result leaves the line
    // untouched, and it isn't even put into edit state.
    const std::optional<LineType> next =
        typeAfterKey(lineTypeOf(line.fieldByName("LineType").asString()), key);
    if (!next)
        return;
    dsFStmtLin->guarded([&] {
        // Only a browsed row needs edit(); a row being inserted or edited already accepts the
        // value.
        if (line.state() == engine::DatasetState::Browse)
            line.edit();
        line.fieldByName("LineType").setText(_(englishName(*next)));
    });
}

bool TfrmFinancialStmt::accountsKey(QKeyEvent& key) {
    const int column = gridAccounts->currentIndex().column();
    if (isEnter(key)) {
        // Ctrl+Enter is used up too but does nothing.
        if (!(key.modifiers() & Qt::ControlModifier))
            moveToNextCell(*gridAccounts);
        return true;
    }
    if (key.key() == Qt::Key_Delete && key.modifiers() == Qt::NoModifier) {
        engine::Table& range = data_->tblFStmtLAc;
        // What Delete does depends on the column: in From it removes the whole range, in To
        // nothing, and in a subaccount column it clears that field. Column 3, for example, gives 3
        // - 1 = 2 and so SubAccount2ID.
        if (column == 0) {
            try {
                range.state() == engine::DatasetState::Insert ? range.cancel() : range.deleteRecord();
            } catch (const std::exception&) {
                // Nothing to delete: the key does nothing.
            }
        } else if (column >= 2 && !range.isEmpty()) {
            dsFStmtLAc->guarded([&] {
                if (range.state() == engine::DatasetState::Browse)
                    range.edit();
                range.fieldByName(QString("SubAccount%1ID").arg(column - 1)).clear();
            });
        }
        return true;
    }
    const QChar typed = typedKey(key);
    if (typed.isNull())
        return false;
    // The typed character goes to the picker as the start of its search.
    gridAccountsEditButtonClick(typed);
    return true;
}

bool TfrmFinancialStmt::totalsKey(QKeyEvent& key) {
    if (isEnter(key) && !(key.modifiers() & Qt::ControlModifier)) {
        moveToNextCell(*gridTotals);
        return true;
    }
    if (key.key() == Qt::Key_Delete && key.modifiers() == Qt::NoModifier) {
        try {
            deleteLink();
        } catch (const std::exception&) {
            // Nothing to delete: the key does nothing.
        }
        return true;
    }
    return false;
}

// Goes right, then to the start of the next row, and past the last cell adds a row of the grid's
// kind. In the five account columns, column 4 of row 0 leads to row 1, column 0, if there is one,
// otherwise to newRange(). A refused cell value keeps the cursor where it is.
void TfrmFinancialStmt::moveToNextCell(ui::DBGrid& grid) {
    if (!grid.commitEditor())
        return;
    const QModelIndex at = grid.currentIndex();
    if (at.column() + 1 < grid.columnCount())
        return grid.setCurrentIndex(grid.model()->index(std::max(at.row(), 0), at.column() + 1));
    if (at.row() + 1 < grid.model()->rowCount()) {
        grid.setCurrentIndex(grid.model()->index(at.row() + 1, 0));
        return;
    }
    if (&grid == DBGrid1)
        btnNewClick();
    else if (&grid == gridAccounts)
        newRange();
    else
        newLink();
}

void TfrmFinancialStmt::selectFirstColumn(ui::DBGrid& grid) {
    // Takes the row from the dataset's current record, not from the grid's selection, so it also
    // fits right after an append or first(). Without a current row it falls back to row 0.
    const int row = grid.datasetModel().currentRow();
    grid.setCurrentIndex(grid.model()->index(std::max(row, 0), 0));
}

void TfrmFinancialStmt::gridAccountsEditButtonClick(QChar firstKey) {
    if (!data_->currentLineIsDetail())
        return;
    const int column = gridAccounts->currentIndex().column();
    if (column == 0 || column == 1)
        pickAccount(column == 0 ? "AccountFrom" : "AccountTo", firstKey);
    else if (column >= 2)
        pickSubAccount(column - 1, firstKey);
}

void TfrmFinancialStmt::pickAccount(const QString& field, QChar firstKey) {
    engine::Table& range = data_->tblFStmtLAc;
    engine::Database& db = range.database();
    // The range stores account numbers while the picker works with IDs, so the number is
    // translated to an ID before the call and the choice back to a number after it.
    const QVariant number =
        range.isEmpty() && !pending(range) ? QVariant() : range.fieldByName(field).value();
    const QVariant id = accountField(db, "SELECT GLAccountID FROM GLAccnt WHERE GLAccount = :Value", number);
    ui::PickRequest request{"GLAccount", id, firstKey.isNull() ? QString() : QString(firstKey)};
    request.order = "GLAccount";  // the ranges' cells hold account numbers
    const std::optional<QVariant> chosen = ui::pick(request, ui::currentCellRect(*gridAccounts));
    // A null choice is treated like giving up here; pickSubAccount() stores it instead, which
    // empties the field.
    if (!chosen || chosen->isNull())
        return;
    const QVariant account =
        accountField(db, "SELECT GLAccount FROM GLAccnt WHERE GLAccountID = :Value", *chosen);
    dsFStmtLAc->guarded([&] {
        // With no range at all, picking an account starts one, so the first range needs no
        // separate New.
        if (range.isEmpty() && !pending(range))
            range.append();
        else if (range.state() == engine::DatasetState::Browse)
            range.edit();
        range.fieldByName(field).setValue(account);
    });
}

void TfrmFinancialStmt::pickSubAccount(int list, QChar firstKey) {
    engine::Table& range = data_->tblFStmtLAc;
    // Unlike an account, a subaccount can't start a range, so without one the picker doesn't open.
    if (range.isEmpty() && !pending(range))
        return;
    const QString idField = QString("SubAccount%1ID").arg(list);
    ui::PickRequest request{"GLSubAccount", range.fieldByName(idField).value(),
                            firstKey.isNull() ? QString() : QString(firstKey)};
    // The list number, 1 to 3, selects both the field of the range and the table the picker reads:
    // list 2 means SubAccount2ID and GLAcSub2.
    request.table = QString("GLAcSub%1").arg(list);
    const std::optional<QVariant> chosen = ui::pick(request, ui::currentCellRect(*gridAccounts));
    if (!chosen)
        return;
    dsFStmtLAc->guarded([&] {
        if (range.state() == engine::DatasetState::Browse)
            range.edit();
        range.fieldByName(idField).setValue(*chosen);
    });
}

}  // namespace vorlix::ledger_reports
