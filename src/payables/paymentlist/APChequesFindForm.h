// The AP payment list's find dialog ("frmAPChequesFind"): a reference and an
// optional vendor; OK stands the list on the first match in its current order
// and filter, or names what was not found. Closing empties both boxes.
#pragma once

#include <QDialog>

class QLineEdit;

namespace vorlix::payables {

class TfrmAPCheques;

class TfrmAPChequesFind : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmAPChequesFind(TfrmAPCheques& list);

    qint64 VendorID = 0;
    QLineEdit *editCheque = nullptr, *editVendor = nullptr;

    void chooseVendor(const QString& firstKey = {});
    void btnOKClick();
    void done(int result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void refuse(QLineEdit* box, const QString& message);
    TfrmAPCheques& list_;
};

}  // namespace vorlix::payables
