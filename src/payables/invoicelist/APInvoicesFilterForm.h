// The AP invoice list's filter dialog ("frmAPInvoicesFilter"): a vendor from
// the vendor picker, a currency and Posted Yes / No / All, kept between uses;
// Cancel puts back what it showed, OK filters the list (or turns its filter
// off when nothing is chosen).
#pragma once

#include "payables/invoicelist/APInvoiceListRules.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vorlix::payables {

class TfrmAPInvoices;

class TfrmAPInvoicesFilter : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmAPInvoicesFilter(TfrmAPInvoices& list);

    qint64 VendorID = 0;  // 0: none; set by the picker and by the vendor list
    qint64 SelectedCurrencyID() const;
    APInvoicesFilterChoice choice() const;
    // Presets the vendor (the vendor list's Invoices command).
    void presetVendor(qint64 vendorId);

    // The vendor picker (suspended vendors too), replaying `firstKey`.
    void chooseVendor(const QString& firstKey = {});
    void btnOKClick();
    void btnCancelClick();
    void btnResetClick();

    QLineEdit* editVendor = nullptr;  // read-only: the chosen vendor's name
    QComboBox* cboCurrency = nullptr;
    QRadioButton *optPostedYes = nullptr, *optPostedNo = nullptr, *optPostedAll = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void setPosted(PostedChoice posted);
    TfrmAPInvoices& list_;
    struct Shown {
        qint64 vendorId = 0, currencyId = 0;
        QString vendorText;
        PostedChoice posted = PostedChoice::All;
    } shown_;
};

}  // namespace vorlix::payables
