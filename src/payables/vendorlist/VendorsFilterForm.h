// The filter dialog of the vendor list ("Vendors Filter"): by vendor type,
// currency, country and suspension. The list keeps one; Cancel
// puts back the choices it had when shown, so it always shows the filter in force.
#pragma once

#include "payables/vendorlist/VendorsFilter.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorlix::payables {

class TfrmVendors;

class TfrmVendorsFilter : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmVendorsFilter(TfrmVendors& vendors);

    QComboBox *cboVendorType, *cboCurrency;
    QLineEdit* editCountry;
    QRadioButton *optSuspendedYes, *optSuspendedNo, *optSuspendedAll;
    QPushButton *btnOK, *btnCancel, *btnReset;

    // The chosen ids, 0 when the combo is empty.
    qint64 SelectedVendorTypeID() const;
    qint64 SelectedCurrencyID() const;
    VendorsFilterChoice choice() const;

    void FormShow();
    // Applies the choices to the list (no choice switches its filter off) and closes.
    void btnOKClick();
    void btnCancelClick();
    // Empties the combos and the country and selects "All"; the list is not touched.
    void btnResetClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    void choose(const VendorsFilterChoice& choice);

    TfrmVendors& vendors_;
    VendorsFilterChoice shown_;
};

}  // namespace vorlix::payables
