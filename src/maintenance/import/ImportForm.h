// The import dialog ("frmImport"): the folder of a previous-version company,
// OK runs ImportRun over it, showing the step under way and a bar that fills
// once while emptying and once while importing. Run modally by the main menu.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace vorlix::maintenance {

class TfrmImport : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmImport(QWidget* parent = nullptr);

    QLabel *Label2, *Label1;
    QLineEdit* editDatabaseFrom;
    QPushButton *btnBrowseFrom, *btnOK, *btnCancel;
    QStatusBar* StatusBar1;
    QProgressBar* ProgressBar1;
    QLabel* StatusPanel2;  // the step under way

    void btnBrowseFromClick();
    // The run; refusals and errors are shown, and the dialog closes once the
    // tables were touched or the question was cancelled.
    void btnOKClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void setWorking();
};

}  // namespace vorlix::maintenance
