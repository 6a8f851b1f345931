// The list window of a small master: one instance per master, named by its
// description ("frmItemTypes"), hidden rather than freed when closed. New and
// Edit open a TfrmMasterEntry; Delete asks, applies the master's refusals and
// deletes the record with its cascade rows; Print previews TrptMasterList.
#pragma once

#include "shell/masters/MasterDescription.h"
#include "shell/mainwindow/MenuWindow.h"
#include "engine/Table.h"
#include "ui/controls/DataSource.h"

#include <QMainWindow>

namespace vorlix::ui {
class DBGrid;
}

namespace vorlix::shell {

class TfrmMasterList : public QMainWindow, public MenuWindow {
    Q_OBJECT
  public:
    // `master` must outlive the window.
    explicit TfrmMasterList(const MasterDescription& master, QWidget* parent = nullptr);
    ~TfrmMasterList() override;

    // The open-or-bring-up rule: checks the master's right (a refusal answers
    // nullptr), finds or creates the list, restores it, runs FormShow when it is
    // already visible, shows it and positions it on `id` (first row when not found).
    static TfrmMasterList* showOn(const MasterDescription& master, qint64 id);

    const MasterDescription& master() const { return master_; }

    engine::Table tblMaster;
    ui::DataSource dsMaster;
    ui::DBGrid* DBGrid1;

    void FormShow() override;
    void mnuNewClick();
    void mnuEditClick();
    void mnuDeleteClick();
    void mnuPrintClick();
    void mnuExitClick();
    void mnuRefreshClick();
    void mnuHelpClick();
    void Panel1DblClick();
    void locate(qint64 id);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool hasCurrent();
    const MasterDescription& master_;
    bool shownOnce_ = false;
    QSize rememberedSize_;
};

}  // namespace vorlix::shell
