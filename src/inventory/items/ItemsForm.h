// The items list ("frmItems"): every item of the company, sorted by number or
// description, filtered by type, subtype and suspension; items are created,
// edited, copied, deleted, found, printed and imported from here, and the
// inventory totals, history and sales history of one item opened. One
// instance; closing hides it.
#pragma once

#include "engine/Table.h"
#include "shell/mainwindow/MenuWindow.h"

#include <QMainWindow>

class QAction;
class QMenu;
class QPushButton;

namespace vorlix::ui {
class DataSource;
class DBGrid;
class ListWindowFrame;
}  // namespace vorlix::ui

namespace vorlix::inventory {

class TfrmItemsFilter;

class TfrmItems : public QMainWindow, public shell::MenuWindow {
    Q_OBJECT
public:
    explicit TfrmItems(QWidget* parent = nullptr);
    ~TfrmItems() override;

    // The open list, nullptr when none.
    static TfrmItems* find();
    // Opens the list as the picker's "Add or edit items" does, after the right
    // "Items": filter reset, brought up, positioned on `itemId` (first row when
    // not listed). nullptr when the right is refused.
    static TfrmItems* open(qint64 itemId);

    engine::Table tblItem;
    ui::DataSource* dsItem;
    ui::DBGrid* DBGrid1;
    QAction *mnuPrint, *mnuExit, *mnuNew, *mnuEdit, *mnuDelete, *mnuCopy, *mnuFind, *mnuImport, *mnuFilter,
        *mnuSortItemNo, *mnuSortDescription, *mnuTotals, *mnuHistory, *mnuSalesHistory, *mnuRefresh, *mnuHelp;
    QMenu* mnuSortBy;
    QPushButton *btnNew, *btnEdit, *btnDelete, *btnCopy, *btnFilter, *btnFind, *btnTotals, *btnHistory, *btnSales;
    // The filter dialog, nullptr until the first Filter command.
    TfrmItemsFilter* frmItemsFilter = nullptr;

    // Caption, filter image and first row; sizes the window on its first showing.
    void FormShow() override;
    // Re-read, filter dialog reset, filter off.
    void resetFromMenu(bool existed) override;

    void mnuNewClick();
    void mnuEditClick();
    void mnuDeleteClick();
    void mnuCopyClick();
    // firstKey: the character typed in the grid; null for the Find command.
    void btnFindClick(QChar firstKey = QChar());
    void mnuImportClick();
    void mnuPrintClick();
    void mnuFilterClick();
    void imgFilterOffClick();
    void mnuSortItemNoClick();
    void mnuSortDescriptionClick();
    void mnuRefreshClick();
    // The inventory totals, history and sales history of the current item (id 0
    // on an empty list), through the openers of those windows; each command is
    // disabled while its window is not part of the program.
    void mnuTotalsClick();
    void mnuHistoryClick();
    void mnuSalesHistoryClick();

    // Sets the filter expression on the list ("" switches it off) with its tick, caption and image.
    void applyFilter(const QString& expression);
    // An item window saved `itemId`: re-read and move there. Errors are ignored.
    void showSavedItem(qint64 itemId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void buildButtonBar();
    void buildGrid();
    void placeOnScreen();
    void resetFilter();
    void sortBy(const char* indexName, int column, QAction* item);
    void enableOpeners();
    qint64 currentItemId();

    ui::ListWindowFrame* frame_;
};

}  // namespace vorlix::inventory
