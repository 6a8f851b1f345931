// The window every read-only browser over one query is (inventory history and
// totals, sales history): the menu bar over the button bar over the grid, edge
// to edge; the first showing sized to a number of rows and standing on the
// first row; the caption that says "(Filtered)"; one row command run from its
// View item, its bar button, the grid's pop-up menu, a double-click and Enter;
// Export and Refresh over the query. A browser adds its menus, buttons and
// columns through the hooks and keeps its own commands.
#pragma once

#include "shell/mainwindow/MenuWindow.h"
#include "ui/windows/ListWindowFrame.h"

#include <QWidget>
#include <functional>

class QAction;
class QDialog;
class QMenu;
class QMenuBar;
class QToolButton;

namespace vorlix::engine {
class Query;
}

namespace vorlix::report {
struct CsvExport;
}

namespace vorlix::ui {
class DataSource;
class DBGrid;
}  // namespace vorlix::ui

namespace vorlix::shell {

class QueryListWindow : public QWidget, public MenuWindow {
    Q_OBJECT
  public:
    ui::DBGrid* DBGrid1 = nullptr;
    QAction* mnuFilter = nullptr;  // ticked while a filter is in force; made by addViewMenu
    QToolButton* imgFilterOff = nullptr;

    // Grid focused, the first showing sized to the rows, first row current,
    // caption and image by the Filter tick.
    void FormShow() override;
    // Restored when minimized, its show handler run again when already
    // visible, then shown, raised and activated.
    void bringUp();

    virtual void mnuFilterClick() = 0;
    virtual void imgFilterOffClick() = 0;
    virtual void mnuPrintClick() = 0;
    // Reads the query again, keeping the current row.
    virtual void mnuRefreshClick();
    // The rows shown, written as the browser's comma-separated export.
    void mnuExportClick();

  protected:
    // The command a row runs: items "mnu<name>" (`menuText`), "btn<name>" and
    // "pop<name>" (`text`).
    struct RowCommand {
        const char* name;
        QString menuText;
        QString text;
        std::function<void()> run;
    };
    // What tells one browser from another.
    struct Layout {
        ui::ListWindowFrame::Captions captions;
        int rowsShown;
        RowCommand row;
        std::function<report::CsvExport()> csv;  // empty: no Export
    };

    // The window `name` over `query`, shown through `source`; both must
    // outlive the window's children (members of the browser).
    QueryListWindow(const char* name, engine::Query& query, ui::DataSource& source, QWidget* parent);

    // Called once by the browser's constructor: the grid, the frame, the menu
    // bar "MainMenu1" (buildMenus), the button bar (buildButtons), the grid's
    // columns (setupGrid) with the row command on its rows, and the width
    // fitted to the columns.
    void buildWindow(Layout layout);
    virtual void buildMenus(QMenuBar& bar) = 0;
    // Filter, the filter-off image and the row command's button.
    virtual void buildButtons();
    virtual void setupGrid() = 0;

    // "&File": Print, Export when the browser has one, a rule and Exit.
    void addFileMenu(QMenuBar& bar);
    // "&View" beginning with the checkable Filter item.
    QMenu* addViewMenu(QMenuBar& bar);
    void addRowItem(QMenu* view);
    // "mnuRefresh" (F5) of `view`.
    void addRefreshItem(QMenu* view);
    // The Help menu with its one item `name`, telling that help for `context` is missing.
    void addHelpMenu(QMenuBar& bar, const char* name, const QString& text, int context);
    // The bar's Filter button and filter-off image.
    void addFilterButtons();
    void addRowButton();

    // Places the filter dialog over the window and runs it modally.
    void runFilterDialog(QDialog& dialog);
    // Writes `text` into line `line` of the query and opens it again; a failure is told.
    void reopenWith(int line, const QString& text);

    void showEvent(QShowEvent* event) override;

    ui::ListWindowFrame* frame_ = nullptr;

  private:
    engine::Query& query_;
    ui::DataSource& source_;
    Layout layout_;
};

}  // namespace vorlix::shell
