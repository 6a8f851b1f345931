// The AP payment list's find dialog ("frmAPChequesFind"): a reference and an
// optional vendor; OK stands the list on the first match in its current order
// and filter, or names what was not found. Closing empties both boxes.
#pragma once

#include "shell/lists/ListFindDialog.h"

class QLineEdit;

namespace vorlix::payables {

class TfrmAPCheques;

class TfrmAPChequesFind : public shell::ListFindDialog {
    Q_OBJECT
  public:
    explicit TfrmAPChequesFind(TfrmAPCheques& list);

    qint64 VendorID = 0;
    QLineEdit *editCheque = nullptr, *editVendor = nullptr;

    void chooseVendor(const QString& firstKey = {});
    void btnOKClick() override;
    using ListFindDialog::done;

  protected:
    void clearBoxes() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TfrmAPCheques& list_;
};

}  // namespace vorlix::payables
