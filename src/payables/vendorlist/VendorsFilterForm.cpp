#include "payables/vendorlist/VendorsFilterForm.h"

#include "payables/vendorlist/VendorsForm.h"
#include "shell/lists/ListCombo.h"
#include "ui/language/Translate.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vorlix::payables {

TfrmVendorsFilter::TfrmVendorsFilter(TfrmVendors& vendors) : QDialog(&vendors), vendors_(vendors) {
    setObjectName("frmVendorsFilter");
    setWindowTitle(_("Vendors Filter"));
    auto* form = new QFormLayout(this);
    const auto combo = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->setMinimumWidth(200);
        box->installEventFilter(this);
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

    auto* frame = new QGroupBox(_("Suspended"), this);
    auto* radios = new QHBoxLayout(frame);
    optSuspendedYes = new QRadioButton(_("Yes"), frame);
    optSuspendedNo = new QRadioButton(_("No"), frame);
    optSuspendedAll = new QRadioButton(_("All"), frame);
    for (QRadioButton* r : {optSuspendedYes, optSuspendedNo, optSuspendedAll})
        radios->addWidget(r);
    optSuspendedAll->setChecked(true);
    form->addRow(frame);

    auto* buttons = new QHBoxLayout;
    btnOK = new QPushButton(_("OK"), this);
    btnCancel = new QPushButton(_("Cancel"), this);
    btnReset = new QPushButton(_("&Reset"), this);
    btnOK->setDefault(true);
    for (QPushButton* b : {btnOK, btnCancel, btnReset})
        buttons->addWidget(b);
    form->addRow(buttons);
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
    const SuspendedChoice suspended = optSuspendedYes->isChecked()  ? SuspendedChoice::Yes
                                      : optSuspendedNo->isChecked() ? SuspendedChoice::No
                                                                    : SuspendedChoice::All;
    return {SelectedVendorTypeID(), SelectedCurrencyID(), editCountry->text(), suspended};
}

void TfrmVendorsFilter::choose(const VendorsFilterChoice& choice) {
    shell::chooseId(*cboVendorType, choice.vendorTypeId);
    shell::chooseId(*cboCurrency, choice.currencyId);
    editCountry->setText(choice.country);
    (choice.suspended == SuspendedChoice::Yes  ? optSuspendedYes
     : choice.suspended == SuspendedChoice::No ? optSuspendedNo
                                               : optSuspendedAll)
        ->setChecked(true);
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

bool TfrmVendorsFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    if (!box || event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete)
        return false;
    box->setCurrentIndex(-1);
    return true;
}

}  // namespace vorlix::payables
