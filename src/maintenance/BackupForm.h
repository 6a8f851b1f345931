// The Backup dialog ("frmBackup"): copies the open company into a folder the
// user types or browses to (CompanyBackup), with the company to itself
// (MaintenanceGuard). A refused target or a failed copy keeps it open.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vorlix::maintenance {

class TfrmBackup : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmBackup(QWidget* parent = nullptr);

    QLineEdit* editBackupTo;
    QPushButton *btnBrowse, *btnOK, *btnCancel;

    void btnBrowseClick();
    void btnOKClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vorlix::maintenance
