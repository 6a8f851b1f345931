// The Backup Options dialog ("frmBackupOptions"): the company's BackupOnExit
// option. Unset, Ask is preselected; only OK writes the company row, so a
// cancelled first choice leaves it unset and the exit asks again.
#pragma once

#include <QDialog>

class QButtonGroup;
class QPushButton;

namespace vorlix::maintenance {

class TfrmBackupOptions : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmBackupOptions(QWidget* parent = nullptr);

    QButtonGroup* rgBackupOnExit;  // ids are the stored values 1 Always, 2 Never, 3 Ask
    QPushButton *btnOK, *btnCancel;

    void btnOKClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vorlix::maintenance
