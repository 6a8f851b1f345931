// The list of inventory adjustments and transfers ("frmInvAdjustments"),
// latest period first: new, edit, copy, delete, filter, post and print. One
// instance, modeless; closing hides it after offering to post the unposted
// adjustments and then the unposted vouchers.
#pragma once

#include "engine/Table.h"
#include "shell/lists/DocumentListWindow.h"
#include "ui/controls/DataSource.h"

namespace vorlix::inventory {

class TfrmInvAdjustment;
class TfrmInvAdjustmentsFilter;

class TfrmInvAdjustments : public shell::DocumentListWindow {
    Q_OBJECT
  public:
    explicit TfrmInvAdjustments(QWidget* parent = nullptr);
    ~TfrmInvAdjustments() override;

    engine::Table tblIAdjust;
    ui::DataSource dsIAdjust;

    void resetFromMenu(bool existed) override;

    void mnuNewClick() override;
    void mnuEditClick() override;
    void mnuDeleteClick() override;
    void mnuCopyClick();
    void mnuPostClick();
    void mnuFilterClick() override;
    void mnuRefreshClick() override;
    void mnuPrintClick();
    void imgFilterOffClick() override;
    // Filters the list with `filter` (empty: unfiltered), ticks the menu and runs FormShow.
    void applyFilter(const QString& filter);
    TfrmInvAdjustmentsFilter* filterDialog();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void buildMenus(QMenuBar& bar) override;
    void buildButtons() override;
    void setupGrid() override;

  private:
    void showEntry(TfrmInvAdjustment* window);
    // The adjustments posting dialog; answers its result (Rejected when nothing waited).
    int runPosting(bool skipWhenEmpty);

    TfrmInvAdjustmentsFilter* filter_ = nullptr;
};

}  // namespace vorlix::inventory
