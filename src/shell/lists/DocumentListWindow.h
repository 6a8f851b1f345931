// The window every document list is (invoices, payments, receipts,
// adjustments, vouchers): the menu bar over the button bar over the grid, edge
// to edge; the first showing sized to 13 rows (or the list's own count) and
// standing on the first row; the sort items whose index bolds its column's
// title; title clicks that sort, open the filter dialog or open Sort by; the
// current row's party phoned or e-mailed; and Print showing the list's own
// report in a preview. A list adds its menus, buttons and columns through the
// hooks and keeps its own commands.
#pragma once

#include "shell/mainwindow/MenuWindow.h"
#include "ui/windows/ListWindowFrame.h"

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <set>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QToolButton;

namespace vorlix::engine {
class Table;
}

namespace vorlix::report {
class Report;
}

namespace vorlix::ui {
class DataSource;
class DBGrid;
}  // namespace vorlix::ui

namespace vorlix::shell {

// The current row's party: the fields of its name, phone and e-mail address.
struct PartyContactFields {
    const char* name;
    const char* phone;
    const char* email;
};

class DocumentListWindow : public QWidget, public MenuWindow {
    Q_OBJECT
  public:
    ui::DBGrid* DBGrid1 = nullptr;
    QAction* mnuFilter = nullptr;                      // ticked while a filter applies; made by buildMenus
    QAction *popPhone = nullptr, *popEMail = nullptr;  // made by addContactPopups

    // Sizes the window to firstShowRows() on its first showing, stands on the first row, then showCaption.
    void FormShow() override;

    virtual void mnuNewClick() = 0;
    virtual void mnuEditClick() = 0;  // the row command; New on an empty list
    virtual void mnuDeleteClick() = 0;
    virtual void mnuFilterClick() = 0;
    virtual void imgFilterOffClick() = 0;
    virtual void mnuRefreshClick() = 0;

    // A document saved in its entry window: the list read again as Refresh
    // reads it, keeping its current row, then standing on the document whose
    // `idField` is `id` when the list shows it. A failure is told.
    void showSaved(const QString& idField, qint64 id);
    // The same on the list window `listName` ("frmARInvoices") when it is
    // open, whichever window opened the entry window; nothing otherwise.
    static void showSavedIn(const char* listName, const QString& idField, qint64 id);

    // Sorts by the index of a sort item: its item ticked, its column's title bold.
    void sortBy(const QString& indexName);
    // A sort column sorts once the click has ended; a filter column opens the
    // filter dialog then; any other column opens Sort by under its title.
    void DBGrid1TitleClick(int column);

  protected:
    DocumentListWindow(const char* name, QWidget* parent);

    // Called once by the list's constructor once `source` holds its open table:
    // the grid, the frame with `captions`, the menu bar "MainMenu1" (buildMenus),
    // the button bar (buildButtons), the grid's columns (setupGrid), showRow on
    // every move, the texts translated and the width fitted to the columns.
    void buildWindow(engine::Table& list, ui::DataSource& source, ui::ListWindowFrame::Captions captions);
    virtual void buildMenus(QMenuBar& bar) = 0;
    virtual void buildButtons() = 0;
    virtual void setupGrid() = 0;
    // The caption and filter image; the frame's by the Filter tick unless a list says more.
    virtual void showCaption();
    // What follows the current row (pop-up items enabled, ticks).
    virtual void showRow() {}
    // The grid rows the first showing makes room for.
    virtual int firstShowRows() const { return 13; }

    // New, Edit and Delete: as items "mnuNew"... of `records`, as pop-up
    // actions "popNew"..., as bar buttons "btnNew"....
    void addRecordItems(QMenu* records);
    void addRecordPopups();
    void addRecordButtons();
    // The File menu's end: a rule and "mnuExit".
    void addExitItem(QMenu* file);
    // "mnuRefresh" (F5) of `view`.
    void addRefreshItem(QMenu* view);
    // The Help menu with its one item `name`; `context` 0: the item does nothing.
    void addHelpMenu(QMenuBar& bar, const char* name, const QString& text, int context);
    // The bar's filter-off image running imgFilterOffClick.
    QToolButton* addFilterOffImage();
    // The grid's rows run Edit; its pop-up menu holds `popUpItems`.
    void useCommandGrid(std::initializer_list<const char*> popUpItems);
    // A ticked item whose handler owns the tick: Qt's own flip on a click is undone first.
    QAction* addTickItem(QMenu* menu, const char* name, const QString& text, std::function<void()> handler);
    // A checkable item of Sort by sorting by `index`; a click on `column`'s title (-1: none) runs it.
    QAction* addSortItem(QMenu* sortBy, const char* name, const QString& text, const QString& index,
                         int column);
    // Columns whose title click opens the filter dialog.
    void setFilterColumns(std::set<int> columns);
    // "popPhone" and "popEMail" for the party in `fields`; showContacts enables them.
    void addContactPopups(PartyContactFields fields);
    void showContacts();
    bool hasRow() const;

    // Runs `action` on the list's source: a failure is told and false answered.
    bool guarded(const std::function<void()>& action);
    engine::Table& listTable() { return *list_; }

    // Filters the list by `filter` ("": every row), then FormShow.
    void filterBy(const QString& filter);

    // After the printer check, the report `make` builds (under a wait cursor)
    // in a preview of its own; a failure is told and nothing opens.
    void previewReport(const std::function<std::unique_ptr<report::Report>()>& make);

    void showEvent(QShowEvent* event) override;

    ui::ListWindowFrame* frame_ = nullptr;

  private:
    engine::Table* list_ = nullptr;
    ui::DataSource* source_ = nullptr;
    QActionGroup* sorts_ = nullptr;
    QMenu* sortBy_ = nullptr;
    std::map<QString, int> sortColumns_;  // index name -> column, for the bold title
    std::map<int, QAction*> sortItems_;   // column -> its sort item, for title clicks
    PartyContactFields contact_{};
};

}  // namespace vorlix::shell
