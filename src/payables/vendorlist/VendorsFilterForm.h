// The filter dialog of the vendor list ("Vendors Filter"): by vendor type,
// currency, country and suspension. The list keeps one; Cancel
// puts back the choices it had when shown, so it always shows the filter in force.
#pragma once

#include "payables/vendorlist/VendorsFilter.h"
#include "shell/lists/PartyFilterDialog.h"

namespace vorlix::payables {

class TfrmVendors;

class TfrmVendorsFilter : public shell::PartyFilterDialog<VendorsFilterChoice> {
    Q_OBJECT
  public:
    explicit TfrmVendorsFilter(TfrmVendors& vendors);

    QComboBox *cboVendorType, *cboCurrency;

    // The chosen ids, 0 when the combo is empty.
    qint64 SelectedVendorTypeID() const;
    qint64 SelectedCurrencyID() const;
    VendorsFilterChoice choice() const override;

  protected:
    void choose(const VendorsFilterChoice& choice) override;
    void fillLookups() override;
    void apply(const VendorsFilterChoice& choice) override;

  private:
    TfrmVendors& vendors_;
};

}  // namespace vorlix::payables
