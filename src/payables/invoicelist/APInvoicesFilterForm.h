// The AP invoice list's filter dialog ("frmAPInvoicesFilter"): a vendor from
// the vendor picker, a currency and Posted Yes / No / All, kept between uses;
// Cancel puts back what it showed, OK filters the list (or turns its filter
// off when nothing is chosen).
#pragma once

#include "payables/invoicelist/APInvoiceListRules.h"
#include "shell/lists/ListFilterDialog.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vorlix::payables {

class TfrmAPInvoices;

class TfrmAPInvoicesFilter : public shell::ChoiceFilterDialog<APInvoicesFilterChoice> {
    Q_OBJECT
  public:
    explicit TfrmAPInvoicesFilter(TfrmAPInvoices& list);

    qint64 VendorID = 0;  // 0: none; set by the picker and by the vendor list
    qint64 SelectedCurrencyID() const;
    APInvoicesFilterChoice choice() const override;
    void setChoice(const APInvoicesFilterChoice& choice) override;
    // Presets the vendor (the vendor list's Invoices command).
    void presetVendor(qint64 vendorId);

    // The vendor picker (suspended vendors too), replaying `firstKey`.
    void chooseVendor(const QString& firstKey = {});

    QLineEdit* editVendor = nullptr;  // read-only: the chosen vendor's name
    QComboBox* cboCurrency = nullptr;
    QRadioButton *optPostedYes = nullptr, *optPostedNo = nullptr, *optPostedAll = nullptr;

  protected:
    void applyChoices() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TfrmAPInvoices& list_;
};

}  // namespace vorlix::payables
