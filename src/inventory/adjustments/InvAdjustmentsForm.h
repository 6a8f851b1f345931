// The list of inventory adjustments and transfers ("frmInvAdjustments"),
// latest period first: new, edit, copy, delete, filter, post and print. One
// instance, modeless; closing hides it after offering to post the unposted
// adjustments and then the unposted vouchers.
#pragma once

#include "engine/Table.h"
#include "shell/mainwindow/MenuWindow.h"
#include "ui/controls/DataSource.h"

#include <QWidget>

class QAction;

namespace vorlix::ui {
class DBGrid;
class ListWindowFrame;
}  // namespace vorlix::ui

namespace vorlix::inventory {

class TfrmInvAdjustment;
class TfrmInvAdjustmentsFilter;

class TfrmInvAdjustments : public QWidget, public shell::MenuWindow {
    Q_OBJECT
  public:
    explicit TfrmInvAdjustments(QWidget* parent = nullptr);
    ~TfrmInvAdjustments() override;

    engine::Table tblIAdjust;
    ui::DataSource dsIAdjust;
    ui::DBGrid* DBGrid1 = nullptr;
    QAction* mnuFilter = nullptr;  // ticked while a filter applies

    void FormShow() override;
    void resetFromMenu(bool existed) override;

    void mnuNewClick();
    void mnuEditClick();
    void mnuDeleteClick();
    void mnuCopyClick();
    void mnuPostClick();
    void mnuFilterClick();
    void mnuRefreshClick();
    void mnuPrintClick();
    void imgFilterOffClick();
    // Filters the list with `filter` (empty: unfiltered), ticks the menu and runs FormShow.
    void applyFilter(const QString& filter);
    // After an entry window's save: re-read when filtered, stand on `id`.
    void showSaved(qint64 id);
    TfrmInvAdjustmentsFilter* filterDialog();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormCreate();
    void buildMenus();
    void buildButtonBar();
    void setupGrid();
    void showEntry(TfrmInvAdjustment* window);
    // The adjustments posting dialog; answers its result (Rejected when nothing waited).
    int runPosting(bool skipWhenEmpty);

    ui::ListWindowFrame* frame_ = nullptr;
    TfrmInvAdjustmentsFilter* filter_ = nullptr;
};

}  // namespace vorlix::inventory
