// The Pack/Repair dialog ("frmPack"): OK repairs and optimises every company
// table (PackRun) with the company to itself (MaintenanceGuard); Cancel does
// nothing. Run modally by the main menu, which frees it afterwards.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vorlix::maintenance {

class TfrmPack : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmPack(QWidget* parent = nullptr);

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QPushButton *btnOK, *btnCancel;

    // The whole job; a refusal or engine error is shown. The dialog closes afterwards.
    void btnOKClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vorlix::maintenance
