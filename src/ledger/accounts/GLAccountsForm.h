// The chart of accounts list: the main accounts or one of the three
// sub-account lists, chosen in cboSubaccount. New, Edit and Delete work on the
// list shown; the main accounts can also be found, sorted, filtered, printed
// and imported; Totals, History and Budget open those windows on the current
// row. One window exists ("frmGLAccounts"); closing it hides it.
#pragma once

#include "ledger/accounts/ChartList.h"
#include "engine/Table.h"

#include <QMainWindow>
#include <optional>

class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QToolButton;

namespace vorlix::ui {
class DataSource;
class DBGrid;
class ListWindowFrame;
}  // namespace vorlix::ui

namespace vorlix::ledger {

struct AccountRef;
struct GLAccountCriteria;

class TfrmGLAccounts : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmGLAccounts(QWidget* parent = nullptr);
    ~TfrmGLAccounts() override;

    // Opens the list as the menus and account fields do, after the "GLAccounts"
    // right: an existing window is kept (replace false) or closed and replaced by
    // a new one; the filter is reset, the main accounts shown and, given an
    // account, positioned on it. nullptr when the right is refused.
    static TfrmGLAccounts* open(std::optional<qint64> glAccountId = std::nullopt, bool replace = false);

    engine::Table tblGLAccnt;
    engine::Table tblGLAcSub;
    ui::DataSource* dsGLAccnt;
    ui::DBGrid* DBGrid1;
    QComboBox* cboSubaccount;
    QAction *mnuNew, *mnuEdit, *mnuDelete, *mnuFind, *mnuImport, *mnuPrint, *mnuExit, *mnuFilter,
        *mnuSortAccountno, *mnuSortName, *mnuTotals, *mnuHistory, *mnuBudget, *mnuRefresh, *mnuHelp;
    QMenu* mnuSortBy;
    QPushButton *btnNew, *btnEdit, *btnDelete, *btnFind, *btnFilter, *btnTotals, *btnHistory, *btnBudget;
    QToolButton* imgFilterOff;
    bool StatementTipShown = false;

    ChartList currentList() const { return ChartList{cboSubaccount ? currentMode() : 0}; }
    engine::Table& shownTable() { return currentList().isMain() ? tblGLAccnt : tblGLAcSub; }

    void FormShow();
    void cboSubaccountChange();
    void mnuNewClick();
    void mnuEditClick();
    void mnuDeleteClick();
    // firstKey: the character typed in the grid, or a null QChar for the Find command.
    void btnFindClick(QChar firstKey = QChar());
    void mnuImportClick();
    void mnuPrintClick();
    void mnuFilterClick();
    void imgFilterOffClick();
    void mnuSortAccountnoClick();
    void mnuSortNameClick();
    void mnuRefreshClick();
    // GL totals, history and budget on the current account, or on the current
    // sub-account of the list shown (unfiltered on an empty sub-account list).
    void mnuTotalsClick();
    void mnuHistoryClick();
    void mnuBudgetClick();
    // Switches the list's filter tick, caption and icon after the filter dialog changed the filter.
    void setFilterTick(bool on);

    // An entry window saved a row of `list`: show it when that list is shown.
    void showSavedRow(const ChartList& list, qint64 id);
    // Positions the main accounts on `id`, or on the first row when it is not listed.
    void locateAccount(qint64 id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int currentMode() const;
    void buildMenus();
    void buildPopupMenu();
    void buildButtonBar();
    void applySort();
    void resetFilter();
    AccountRef currentAccount();
    GLAccountCriteria currentRowCriteria();

    ui::ListWindowFrame* frame_;
};

}  // namespace vorlix::ledger
