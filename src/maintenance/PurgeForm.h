// The purge dialog ("frmPurge"): removes the posted documents of the years
// before the chosen year (PurgeRun) with the company to itself
// (MaintenanceGuard). Run modally by the main menu, which frees it afterwards.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vorlix::maintenance {

class TfrmPurge : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmPurge(QWidget* parent = nullptr);

    QComboBox* cboSystem;
    QLineEdit* editYear;
    QProgressBar* ProgressBar1;
    QLabel* lblStatus;
    QPushButton *btnOK, *btnCancel;

    // The year checks, the confirmation, then the purge; a refusal keeps the
    // dialog open with the focus on the year.
    void btnOKClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void purge(int year);
    void showProgress(int done, int total);
};

}  // namespace vorlix::maintenance
