#include "payables/vendorlist/VendorsFilterForm.h"

#include "payables/vendorlist/VendorsForm.h"
#include "shell/lists/ListCombo.h"
#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vorlix::payables {

TfrmVendorsFilter::TfrmVendorsFilter(TfrmVendors& vendors) : QDialog(&vendors), vendors_(vendors) {
    setObjectName("frmVendorsFilter");
    setWindowTitle(_("Vendors Filter"));
    auto* form = new QFormLayout(this);
    const auto combo = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->setMinimumWidth(200);
        ui::clearOnDelete(*box);
        return box;
    };
    cboVendorType = combo("cboVendorType");
    cboCurrency = combo("cboCurrency");
    editCountry = new QLineEdit(this);
    editCountry->setObjectName("editCountry");
    editCountry->setToolTip(_("Partial text OK: can for Canada"));
    form->addRow(_("Type:"), cboVendorType);
    form->addRow(_("Currency:"), cboCurrency);
    form->addRow(_("Country:"), editCountry);

    form->addRow(
        ui::makeYesNoAllBox(*this, _("Suspended"), _("All"), optSuspendedYes, optSuspendedNo, optSuspendedAll));
    form->addRow(ui::makeFilterButtonRow(*this, btnOK, btnCancel, btnReset));
    connect(btnOK, &QPushButton::clicked, this, &TfrmVendorsFilter::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmVendorsFilter::btnCancelClick);
    connect(btnReset, &QPushButton::clicked, this, &TfrmVendorsFilter::btnResetClick);
}

qint64 TfrmVendorsFilter::SelectedVendorTypeID() const {
    return shell::chosenId(*cboVendorType);
}

qint64 TfrmVendorsFilter::SelectedCurrencyID() const {
    return shell::chosenId(*cboCurrency);
}

VendorsFilterChoice TfrmVendorsFilter::choice() const {
    const auto suspended = ui::yesNoAllOf<SuspendedChoice>(optSuspendedYes, optSuspendedNo);
    return {SelectedVendorTypeID(), SelectedCurrencyID(), editCountry->text(), suspended};
}

void TfrmVendorsFilter::choose(const VendorsFilterChoice& choice) {
    shell::chooseId(*cboVendorType, choice.vendorTypeId);
    shell::chooseId(*cboCurrency, choice.currencyId);
    editCountry->setText(choice.country);
    ui::tickYesNoAll(choice.suspended, optSuspendedYes, optSuspendedNo, optSuspendedAll);
}

void TfrmVendorsFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmVendorsFilter::FormShow() {
    shown_ = choice();
    // The lookups may have changed since the last showing.
    shell::fillIdCombo(*cboVendorType,
                       "SELECT VendorTypeID, TypeName FROM VendType ORDER BY UPPER(TypeName)");
    shell::fillIdCombo(*cboCurrency,
                       "SELECT CurrencyID, CurrencyName FROM Currency ORDER BY UPPER(CurrencyName)");
    choose(shown_);
    cboVendorType->setFocus();
}

void TfrmVendorsFilter::btnOKClick() {
    vendors_.applyFilter(vendorsFilterText(choice()));
    vendors_.FormShow();
    cboVendorType->setFocus();
    accept();
}

void TfrmVendorsFilter::btnCancelClick() {
    choose(shown_);
    cboVendorType->setFocus();
    QDialog::reject();
}

void TfrmVendorsFilter::reject() {
    btnCancelClick();
}

void TfrmVendorsFilter::btnResetClick() {
    choose({});
    if (isVisible())
        cboVendorType->setFocus();
}

}  // namespace vorlix::payables
