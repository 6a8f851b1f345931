// The entry window of one record of a small master: the name and whatever the
// master's description adds, OK and Cancel. Created by each New or Edit of the
// list (or an opener); several may be open at once; frees itself when closed.
#pragma once

#include "engine/Table.h"
#include "shell/masters/MasterDescription.h"
#include "ui/controls/DataSource.h"
#include "ui/windows/EntryWindow.h"

#include <QHash>

class QPushButton;
class QTabWidget;

namespace vorlix::ui {
class DBEdit;
}

namespace vorlix::shell {

class TfrmMasterEntry : public ui::EntryWindow {
    Q_OBJECT
  public:
    // `master` must outlive the window.
    explicit TfrmMasterEntry(const MasterDescription& master, QWidget* parent = nullptr);
    ~TfrmMasterEntry() override;

    const MasterDescription& master() const { return master_; }

    void startNew();            // begins inserting; the master's defaults are filled
    void startEdit(qint64 id);  // positions the table on the record

    engine::Table tblMaster;
    ui::DataSource dsMaster;
    QTabWidget* PageControl1;
    ui::DBEdit* editName;  // "editTypeName", "editWarehouseName", ...
    QPushButton *btnOK, *btnCancel;
    // The control a refusal focuses for a field shown without a data link
    // (the number edit of an account row).
    QHash<QString, QWidget*> focusControls;

    void FormShow();
    void dsMasterDataChange();
    // True when saved (or nothing to save) and the window closed; a refusal
    // shows its message, focuses the control concerned and keeps the window.
    bool btnOKClick();
    void btnCancelClick();

  protected:
    ui::EntryCloseRule closeRule() override;
    void showEvent(QShowEvent* event) override;

  private:
    bool pending() const;
    void refuse(const QString& field, const QString& message);
    const MasterDescription& master_;
};

}  // namespace vorlix::shell
