/*
 * Lets the user pick vendor restrictions and hands them to the vendor list as filter text. choice
 * reads the controls into a VendorsFilterChoice and choose writes one back, so the two must cover
 * the same fields.
 */
#include "payables/vendorlist/VendorsFilterForm.h"

#include "payables/vendorlist/VendorsForm.h"
#include "shell/lists/ListCombo.h"

namespace vorlix::payables {

TfrmVendorsFilter::TfrmVendorsFilter(TfrmVendors& vendors)
    : PartyFilterDialog(vendors, "frmVendorsFilter", _("Vendors Filter")), vendors_(vendors) {
    // The combos come back in the order of the rows given, so reordering the rows means changing
    // the indexes below.
    const auto combos = buildRows({{"cboVendorType", _("Type:")}, {"cboCurrency", _("Currency:")}});
    cboVendorType = combos[0];
    cboCurrency = combos[1];
}

qint64 TfrmVendorsFilter::SelectedVendorTypeID() const {
    return shell::chosenId(*cboVendorType);
}

qint64 TfrmVendorsFilter::SelectedCurrencyID() const {
    return shell::chosenId(*cboCurrency);
}

VendorsFilterChoice TfrmVendorsFilter::choice() const {
    // The All button is not passed: All is the answer when neither Yes nor No is ticked.
    const auto suspended = ui::yesNoAllOf<SuspendedChoice>(optSuspendedYes, optSuspendedNo);
    return {SelectedVendorTypeID(), SelectedCurrencyID(), editCountry->text(), suspended};
}

void TfrmVendorsFilter::choose(const VendorsFilterChoice& choice) {
    shell::chooseId(*cboVendorType, choice.vendorTypeId);
    shell::chooseId(*cboCurrency, choice.currencyId);
    editCountry->setText(choice.country);
    ui::tickYesNoAll(choice.suspended, optSuspendedYes, optSuspendedNo, optSuspendedAll);
}

void TfrmVendorsFilter::fillLookups() {
    // The id comes first and the shown name second; UPPER makes the sort ignore case.
    shell::fillIdCombo(*cboVendorType,
                       "SELECT VendorTypeID, TypeName FROM VendType ORDER BY UPPER(TypeName)");
    shell::fillIdCombo(*cboCurrency,
                       "SELECT CurrencyID, CurrencyName FROM Currency ORDER BY UPPER(CurrencyName)");
}

void TfrmVendorsFilter::apply(const VendorsFilterChoice& choice) {
    // The filter is set before FormShow, so the list is shown with the new one.
    vendors_.applyFilter(vendorsFilterText(choice));
    vendors_.FormShow();
}

}  // namespace vorlix::payables
