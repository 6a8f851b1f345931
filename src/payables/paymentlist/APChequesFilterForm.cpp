// The AP payments filter dialog: see APChequesFilterForm.h.
#include "payables/paymentlist/APChequesFilterForm.h"

#include "payables/common/PaidBy.h"
#include "payables/paymentlist/APChequesForm.h"
#include "shell/Globals.h"
#include "shell/lists/ListCombo.h"
#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vorlix::payables {

namespace {

// A Yes / No / All group of the cheques filter, its buttons named `prefix` + Yes, No and All.
QGroupBox* chequesFilterYesNoAll(QWidget& dialog, const QString& title, const char* prefix,
                                 QRadioButton*& yes, QRadioButton*& no, QRadioButton*& all) {
    // The three buttons come back through the reference parameters, so the caller's members are
    // set when this returns. For "optPosted" they are named optPostedYes, optPostedNo and
    // optPostedAll.
    QGroupBox* group = ui::makeYesNoAllBox(dialog, title, _("All"), yes, no, all);
    yes->setObjectName(QString(prefix) + "Yes");
    no->setObjectName(QString(prefix) + "No");
    all->setObjectName(QString(prefix) + "All");
    return group;
}

}  // namespace

// Builds the controls first and lays them out last, since layOut takes the finished boxes. The
// list is kept by reference and must outlive the dialog.
TfrmAPChequesFilter::TfrmAPChequesFilter(TfrmAPCheques& list)
    : VendorFilterDialog(list, "frmAPChequesFilter", _("AP Payments Filter")), list_(list) {
    cboBank = new QComboBox(this);
    cboBank->setObjectName("cboBank");
    shell::fillIdCombo(*cboBank, "SELECT BankID, BankName FROM Bank ORDER BY UPPER(BankName)");
    // Id 0 stands for no bank, so Delete takes the bank out of the filter.
    clearOnDelete(cboBank, [this] { shell::chooseId(*cboBank, 0); });
    cboPaidBy = new QComboBox(this);
    cboPaidBy->setObjectName("cboPaidBy");
    cboPaidBy->addItems(paidByItems());
    // Index -1 means nothing chosen, which SelectedPaidBy reports as code 0; addItems would
    // otherwise leave the first item selected.
    cboPaidBy->setCurrentIndex(-1);
    clearOnDelete(cboPaidBy, [this] { cboPaidBy->setCurrentIndex(-1); });

    // The country changes just the title of the group; the object names and the resulting choice
    // are the same.
    const bool us = shell::UserCountry == "United States";
    grpPrinted = chequesFilterYesNoAll(*this, us ? _("Check Printed") : _("Cheque Printed"), "optPrinted",
                                       optPrintedYes, optPrintedNo, optPrintedAll);
    QGroupBox* posted =
        chequesFilterYesNoAll(*this, _("Posted"), "optPosted", optPostedYes, optPostedNo, optPostedAll);
    layOut(editVendor, {{_("Vendor:"), editVendor}, {_("Bank:"), cboBank}, {_("Paid by:"), cboPaidBy}},
           {grpPrinted, posted}, _("&Reset"));
    cancelOnEscape();
}

qint64 TfrmAPChequesFilter::SelectedBankID() const {
    return shell::chosenId(*cboBank);
}

// The combo holds positions, the payments hold codes; this and SetPaidBy convert between them in
// opposite directions.
int TfrmAPChequesFilter::SelectedPaidBy() const {
    return paidByCodeOfItem(cboPaidBy->currentIndex());
}

void TfrmAPChequesFilter::SetPaidBy(int code) {
    cboPaidBy->setCurrentIndex(paidByItemOfCode(code));
}

// Gathers the controls into the value that applyChoices hands to the list. The All buttons are not
// passed on: All is what remains when neither Yes nor No is ticked.
APChequesFilterChoice TfrmAPChequesFilter::choice() const {
    APChequesFilterChoice c;
    c.vendorId = VendorID;
    c.bankId = SelectedBankID();
    c.paidBy = SelectedPaidBy();
    c.printed = ui::yesNoAllOf<PostedChoice>(optPrintedYes, optPrintedNo);
    c.posted = ui::yesNoAllOf<PostedChoice>(optPostedYes, optPostedNo);
    return c;
}

// The counterpart of choice(): each field read there is put back here, so a field added to one
// needs adding to the other. The list also uses it to give a newly made dialog the filter already
// in force.
void TfrmAPChequesFilter::setChoice(const APChequesFilterChoice& c) {
    presetVendor(c.vendorId);
    shell::chooseId(*cboBank, c.bankId);
    SetPaidBy(c.paidBy);
    ui::tickYesNoAll(c.printed, optPrintedYes, optPrintedNo, optPrintedAll);
    ui::tickYesNoAll(c.posted, optPostedYes, optPostedNo, optPostedAll);
}

// The list takes over the choice first, which also ticks or unticks its Filter item, and is shown
// afterwards with the new rows.
void TfrmAPChequesFilter::applyChoices() {
    list_.applyFilter(choice());
    list_.FormShow();
}

}  // namespace vorlix::payables
