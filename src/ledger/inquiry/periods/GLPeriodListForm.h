// The list window that GL totals ("frmGLBalances") and the budget list
// ("frmGLBudget") share: one grid row per account key and year over
// qryGLAccnt (GLPeriodListQuery.h), the account columns kept in view while the
// periods scroll, sorted by account number or name, found through the account
// picker, narrowed by the window's filter dialog, refreshed, exported. The
// windows add their own commands through the hooks below. One instance each,
// hidden on close.
//
//   class TfrmGLBudget : public GLPeriodListForm {
//       TfrmGLBudget() : GLPeriodListForm(design) { FormCreate(); }  // after the object is complete
//   };
#pragma once

#include "ledger/inquiry/GLInquiry.h"
#include "ledger/inquiry/periods/GLPeriodListQuery.h"
#include "engine/Query.h"
#include "shell/mainwindow/MenuWindow.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QMenu;
class QPushButton;
class QToolButton;

namespace vorlix::ui {
class DataSource;
class ListWindowFrame;
}  // namespace vorlix::ui

namespace vorlix::ledger {

class GLCriteriaFilterForm;
class TmyDBGrid;

class GLPeriodListForm : public QMainWindow, public GLInquiryWindow, public shell::MenuWindow {
    Q_OBJECT
public:
    ~GLPeriodListForm() override;

    engine::Query qryGLAccnt;
    TmyDBGrid* TotalsGrid = nullptr;  // the grid the user sees
    QAction* mnuFilter = nullptr;     // ticked while a filter applies
    QAction *mnuSortAccountno = nullptr, *mnuSortName = nullptr;
    QMenu* mnuSortBy = nullptr;
    QToolButton* imgFilterOff = nullptr;  // on the Filter button, visible while filtered

    // Each showing: on the first one, room for 12 grid rows when every column
    // fits (client width 1633), else 11; then the first row, the caption and
    // the filter-off icon.
    void FormShow() override;
    // Ticks View > Filter when the line is not empty, writes line 10, reopens
    // (an engine error shows its message) and runs FormShow.
    void applyFilter(const QString& conditionLine) override;
    // The main menu: the filter dialog reset and the filter removed.
    void resetFromMenu(bool existed) override;

    // Find (null key) or the type-ahead of a key typed in the grid: the account
    // picker, restricted to the filter's account type while filtered; moves to
    // the chosen account or says that it is not in the list.
    void btnFindClick(QChar firstKey = QChar());
    void mnuFilterClick();
    void imgFilterOffClick();
    void sortBy(GLListOrder order);
    // Reopens the query and goes back to the row shown (or to the same place
    // when it is gone).
    void mnuRefreshClick();
    void mnuExportClick();
    virtual void mnuPrintClick() = 0;

    // Moves to the account's first row; to the first row when it is not listed.
    void locateAccount(qint64 glAccountId);
    // The current row's account, 0 when the list is empty.
    qint64 currentAccountId();
    // The current row's account as the filter dialogs show it; nullopt when empty.
    std::optional<AccountRef> currentAccount();

protected:
    // What tells the two windows apart at creation.
    struct Design {
        QString componentName;  // "frmGLBalances"
        QString filterName;     // "frmGLBalancesFilter"
        GLPeriodTable rows;     // {"GLActual", "a"}
        QString periodField;    // the grid's period columns: "Period" or "Amount"
        bool periodColumns;     // the query gets Period1..Period12
        int helpContext;
    };
    explicit GLPeriodListForm(const Design& design);

    // Builds menus, button bar, grid and opens the query: call it at the end
    // of the window's own constructor, so that the hooks below are its own.
    void FormCreate();

    // Hooks for the window's own commands.
    virtual QString caption() const = 0;
    virtual QString filteredCaption() const = 0;
    virtual QString helpCaption() const = 0;
    virtual QString exportName() const = 0;  // the proposed file name, translated
    // The filter dialog, found or created.
    virtual GLCriteriaFilterForm& filterDialog() = 0;
    // Enter and double-click in the grid.
    virtual void rowCommand() = 0;
    // The money columns of the current row; the account captions are done.
    virtual void calcAmounts(engine::Dataset& row) { setAmountTot(row); }
    virtual void addFileItems(QMenu* file) {}
    virtual void addRecordItems(QMenu* records) {}
    virtual void addViewItems(QMenu* view) = 0;
    virtual void addPopupItems() = 0;
    virtual void addLeadingButtons() {}
    virtual void addTrailingButtons() = 0;

    // Building blocks for the hooks.
    QAction* addItem(QMenu* menu, const char* name, const QString& text, std::function<void()> handler);
    QAction* addPopupItem(const char* name, const QString& text, std::function<void()> handler);
    QPushButton* addButton(const char* name, const QString& text, std::function<void()> handler);

    // The filter dialog when it exists.
    GLCriteriaFilterForm* existingFilter() const;
    // Closes the query, lets `change` rewrite its lines and opens it again;
    // false (message shown) when the engine refuses.
    bool reopenQuery(const std::function<void()>& change = {});

    ui::DataSource* dsGLAccnt = nullptr;

private:
    void buildMenus();
    void buildButtonBar();
    void buildGrid();
    void resetFilterDialog();
    QString findBaseFilter() const;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Design design_;
    bool filterOn_ = false;
    ui::ListWindowFrame* frame_ = nullptr;
};

}  // namespace vorlix::ledger
