// The AP invoices filter dialog: see APInvoicesFilterForm.h.
#include "payables/invoicelist/APInvoicesFilterForm.h"

#include "engine/Table.h"
#include "payables/invoicelist/APInvoicesForm.h"
#include "shell/lists/ListCombo.h"
#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vorlix::payables {

// Builds the filter dialog and converts between its controls and an APInvoicesFilterChoice. choice
// reads the controls, setChoice writes them, and applyChoices passes the result to the list, which
// does the filtering. The vendor part comes from the base class; the currency and posted parts are
// added here.
TfrmAPInvoicesFilter::TfrmAPInvoicesFilter(TfrmAPInvoices& list)
    : VendorFilterDialog(list, "frmAPInvoicesFilter", _("AP Invoices Filter")), list_(list) {
    cboCurrency = new QComboBox(this);
    cboCurrency->setObjectName("cboCurrency");
    shell::fillIdCombo(*cboCurrency,
                       "SELECT CurrencyID, CurrencyName FROM Currency ORDER BY UPPER(CurrencyName)");
    // Id 0 stands for no currency, the same value the filter text treats as no condition.
    clearOnDelete(cboCurrency, [this] { shell::chooseId(*cboCurrency, 0); });

    // The three button pointers are filled by this call, so the object names can be set only after
    // it.
    QGroupBox* posted =
        ui::makeYesNoAllBox(*this, _("Posted"), C_("invoices", "All"), optPostedYes, optPostedNo, optPostedAll);
    optPostedYes->setObjectName("optPostedYes");
    optPostedNo->setObjectName("optPostedNo");
    optPostedAll->setObjectName("optPostedAll");
    layOut(editVendor, {{_("Vendor:"), editVendor}, {_("Currency:"), cboCurrency}}, {posted}, _("&Reset"));
    cancelOnEscape();
}

qint64 TfrmAPInvoicesFilter::SelectedCurrencyID() const {
    return shell::chosenId(*cboCurrency);
}

APInvoicesFilterChoice TfrmAPInvoicesFilter::choice() const {
    // Only Yes and No are asked: with neither ticked, the choice is All.
    return {VendorID, SelectedCurrencyID(), ui::yesNoAllOf<PostedChoice>(optPostedYes, optPostedNo)};
}

// The counterpart of choice: each of the three parts read there is written back here, so a choice
// survives the round trip.
void TfrmAPInvoicesFilter::setChoice(const APInvoicesFilterChoice& choice) {
    VendorID = choice.vendorId;
    shell::chooseId(*cboCurrency, choice.currencyId);
    ui::tickYesNoAll(choice.posted, optPostedYes, optPostedNo, optPostedAll);
}

void TfrmAPInvoicesFilter::applyChoices() {
    list_.applyFilter(choice());
}

}  // namespace vorlix::payables
