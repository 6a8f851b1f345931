// The list of every journal voucher of the company ("frmJVs"): browse in one of
// six orders, filter, find, create, edit, copy and delete manual vouchers, copy
// recurring ones into another period, post, print the list or one voucher and
// open the GL history. One instance, modeless; closing hides it after offering
// to post the vouchers still unposted.
#pragma once

#include "engine/Table.h"

#include <QWidget>
#include <array>
#include <memory>

class QAction;
class QPushButton;
class QToolButton;

namespace vorlix::ui {
class DataSource;
class DBGrid;
class ListWindowFrame;
}  // namespace vorlix::ui

namespace vorlix::ledger {

class TfrmJVsFilter;
class TfrmJVsFind;
class TfrmCopyRecurringJVs;

class TfrmJVs : public QWidget {
    Q_OBJECT
public:
    explicit TfrmJVs(QWidget* parent = nullptr);
    ~TfrmJVs() override;

    // The list's vouchers, in the chosen order and filter (the find and filter
    // dialogs and the entry window move and filter it); the lines of one voucher
    // at a time through a range on JVID.
    engine::Table tblJV;
    engine::Table tblJVDet;
    QAction* mnuFilter = nullptr;  // ticked while a filter applies

    // Caption, first row and filter icon; sizes the window on its first showing.
    void FormShow();

    void mnuNewClick();
    void mnuEditClick();
    void mnuDeleteClick();
    void mnuCopyClick();
    void mnuCopyRecurringClick();
    void mnuFindClick();
    void mnuPostClick();
    void mnuUnpostClick();
    void mnuFilterClick();
    void imgFilterOffClick();
    void mnuHistoryClick();
    void mnuRefreshClick();
    // File > Print List: the list as it is shown (order, filter) in the preview.
    void mnuPrintClick();
    void mnuPrintJVClick();

    // The six orders of View > Sort by, in menu order.
    enum SortOrder { PeriodAsc, PeriodDesc, PeriodDateAsc, PeriodDateDesc, JVNumberOrder, DescriptionOrder };
    void sortBy(SortOrder order);
    SortOrder sortOrder() const { return sortOrder_; }
    // A click on a column title: sorts (after the click has ended) or opens the filter.
    void DBGrid1TitleClick(int column);

    ui::DBGrid* DBGrid1 = nullptr;
    QToolButton* imgFilterOff = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void buildMenus();
    void buildButtonBar();
    void setupGrid();

    ui::DataSource* dsJV = nullptr;
    std::array<QAction*, 6> sortActions_{};
    SortOrder sortOrder_ = PeriodDesc;
    TfrmJVsFilter* frmJVsFilter_ = nullptr;
    TfrmJVsFind* frmJVsFind_ = nullptr;
    TfrmCopyRecurringJVs* frmCopyRecurringJVs_ = nullptr;
    ui::ListWindowFrame* frame_ = nullptr;
};

}  // namespace vorlix::ledger
