// The AP invoice list's filter dialog ("frmAPInvoicesFilter"): a vendor from
// the vendor picker, a currency and Posted Yes / No / All, kept between uses;
// Cancel puts back what it showed, OK filters the list (or turns its filter
// off when nothing is chosen).
#pragma once

#include "payables/invoicelist/APInvoiceListRules.h"
#include "payables/common/VendorFilterDialog.h"

class QComboBox;
class QRadioButton;

namespace vorlix::payables {

class TfrmAPInvoices;

class TfrmAPInvoicesFilter : public VendorFilterDialog<APInvoicesFilterChoice> {
    Q_OBJECT
  public:
    explicit TfrmAPInvoicesFilter(TfrmAPInvoices& list);

    qint64 SelectedCurrencyID() const;
    APInvoicesFilterChoice choice() const override;
    void setChoice(const APInvoicesFilterChoice& choice) override;

    QComboBox* cboCurrency = nullptr;
    QRadioButton *optPostedYes = nullptr, *optPostedNo = nullptr, *optPostedAll = nullptr;

  protected:
    void applyChoices() override;

  private:
    TfrmAPInvoices& list_;
};

}  // namespace vorlix::payables
