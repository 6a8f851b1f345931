// The adjustment posting dialog. At creation it counts the adjustments not yet
// posted; OK posts them through AdjustmentPosting. Result: Accepted once the
// control table and both locks were held (the run then posted, or failed,
// was rolled back and reported), ResultAbort while an adjustment entry window
// is open, Rejected otherwise.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vorlix::inventory {

class TfrmInvAdjustmentsPost : public QDialog {
    Q_OBJECT
  public:
    static constexpr int ResultAbort = 3;

    explicit TfrmInvAdjustmentsPost(QWidget* parent = nullptr);

    // The count taken at creation; OK does nothing when it is 0.
    int recordCount() const { return count_; }

    QLabel* lblRecordCount = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOKClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The first open adjustment entry window, else nullptr.
    static QWidget* openEntryWindow();
    int count_ = 0;
};

}  // namespace vorlix::inventory
