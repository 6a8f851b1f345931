// The list of every journal voucher of the company ("frmJVs"): browse in one of
// six orders, filter, find, create, edit, copy and delete manual vouchers, copy
// recurring ones into another period, post, print the list or one voucher and
// open the GL history. One instance, modeless; closing hides it after offering
// to post the vouchers still unposted.
#pragma once

#include "engine/Table.h"
#include "shell/lists/DocumentListWindow.h"
#include "ui/controls/DataSource.h"

#include <array>

class QToolButton;

namespace vorlix::ledger {

class TfrmJVsFilter;
class TfrmJVsFind;
class TfrmCopyRecurringJVs;

class TfrmJVs : public shell::DocumentListWindow {
    Q_OBJECT
public:
    explicit TfrmJVs(QWidget* parent = nullptr);
    ~TfrmJVs() override;

    // The list's vouchers, in the chosen order and filter (the find and filter
    // dialogs and the entry window move and filter it); the lines of one voucher
    // at a time through a range on JVID.
    engine::Table tblJV;
    engine::Table tblJVDet;
    ui::DataSource dsJV;

    // From the main menu: the list read again when it was open, the filter
    // dialog reset and the filter taken off.
    void resetFromMenu(bool existed) override;

    void mnuNewClick() override;
    void mnuEditClick() override;
    void mnuDeleteClick() override;
    void mnuCopyClick();
    void mnuCopyRecurringClick();
    void mnuFindClick();
    void mnuPostClick();
    void mnuUnpostClick();
    void mnuFilterClick() override;
    void imgFilterOffClick() override;
    void mnuHistoryClick();
    void mnuRefreshClick() override;
    // File > Print List: the list as it is shown (order, filter) in the preview.
    void mnuPrintClick();
    void mnuPrintJVClick();

    // The six orders of View > Sort by, in menu order.
    enum SortOrder { PeriodAsc, PeriodDesc, PeriodDateAsc, PeriodDateDesc, JVNumberOrder, DescriptionOrder };
    void sortBy(SortOrder order);
    SortOrder sortOrder() const { return sortOrder_; }
    // A click on a column title: sorts (after the click has ended) or opens the filter.
    void DBGrid1TitleClick(int column);

    QToolButton* imgFilterOff = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void buildMenus(QMenuBar& bar) override;
    void buildButtons() override;
    void setupGrid() override;
    int firstShowRows() const override { return 12; }

private:
    void buildSortMenu(QMenu* view);

    std::array<QAction*, 6> sortActions_{};
    SortOrder sortOrder_ = PeriodDesc;
    TfrmJVsFilter* frmJVsFilter_ = nullptr;
    TfrmJVsFind* frmJVsFind_ = nullptr;
    TfrmCopyRecurringJVs* frmCopyRecurringJVs_ = nullptr;
};

}  // namespace vorlix::ledger
