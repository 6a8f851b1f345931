// The AP payments filter dialog: see APChequesFilterForm.h.
#include "payables/paymentlist/APChequesFilterForm.h"

#include "payables/common/PaidBy.h"
#include "payables/common/VendorBox.h"
#include "payables/paymentlist/APChequesForm.h"
#include "shell/Globals.h"
#include "shell/lists/ListCombo.h"
#include "ui/language/Translate.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlix::payables {

namespace {

struct YesNoAll {
    QRadioButton *yes, *no, *all;
};

YesNoAll yesNoAll(QGroupBox* group, const char* prefix) {
    YesNoAll r{new QRadioButton(_("Yes"), group), new QRadioButton(_("No"), group),
               new QRadioButton(_("All"), group)};
    r.yes->setObjectName(QString(prefix) + "Yes");
    r.no->setObjectName(QString(prefix) + "No");
    r.all->setObjectName(QString(prefix) + "All");
    r.all->setChecked(true);
    auto* row = new QHBoxLayout(group);
    for (QRadioButton* b : {r.yes, r.no, r.all})
        row->addWidget(b);
    return r;
}

PostedChoice chosen(const QRadioButton* yes, const QRadioButton* no) {
    return yes->isChecked() ? PostedChoice::Yes : no->isChecked() ? PostedChoice::No : PostedChoice::All;
}

void choose(PostedChoice c, QRadioButton* yes, QRadioButton* no, QRadioButton* all) {
    (c == PostedChoice::Yes ? yes : c == PostedChoice::No ? no : all)->setChecked(true);
}

}  // namespace

TfrmAPChequesFilter::TfrmAPChequesFilter(TfrmAPCheques& list) : QDialog(&list), list_(list) {
    setObjectName("frmAPChequesFilter");
    setWindowTitle(_("AP Payments Filter"));
    editVendor = new QLineEdit(this);
    editVendor->setObjectName("editVendor");
    editVendor->setReadOnly(true);
    editVendor->setMinimumWidth(fontMetrics().horizontalAdvance('0') * 30);
    editVendor->installEventFilter(this);
    cboBank = new QComboBox(this);
    cboBank->setObjectName("cboBank");
    shell::fillIdCombo(*cboBank, "SELECT BankID, BankName FROM Bank ORDER BY UPPER(BankName)");
    cboPaidBy = new QComboBox(this);
    cboPaidBy->setObjectName("cboPaidBy");
    cboPaidBy->addItems(paidByItems());
    cboPaidBy->setCurrentIndex(-1);

    const bool us = shell::UserCountry == "United States";
    grpPrinted = new QGroupBox(us ? _("Check Printed") : _("Cheque Printed"), this);
    const YesNoAll printed = yesNoAll(grpPrinted, "optPrinted");
    optPrintedYes = printed.yes;
    optPrintedNo = printed.no;
    optPrintedAll = printed.all;
    auto* posted = new QGroupBox(_("Posted"), this);
    const YesNoAll postedOpts = yesNoAll(posted, "optPosted");
    optPostedYes = postedOpts.yes;
    optPostedNo = postedOpts.no;
    optPostedAll = postedOpts.all;

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* btnOK = buttons->addButton(_("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* btnCancel = buttons->addButton(_("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* btnReset = buttons->addButton(_("&Reset"), QDialogButtonBox::ResetRole);
    btnOK->setDefault(true);
    disconnect(buttons, nullptr, this, nullptr);
    connect(btnOK, &QPushButton::clicked, this, &TfrmAPChequesFilter::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmAPChequesFilter::btnCancelClick);
    connect(btnReset, &QPushButton::clicked, this, &TfrmAPChequesFilter::btnResetClick);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(_("Vendor:"), this), 0, 0);
    grid->addWidget(editVendor, 0, 1);
    grid->addWidget(new QLabel(_("Bank:"), this), 1, 0);
    grid->addWidget(cboBank, 1, 1);
    grid->addWidget(new QLabel(_("Paid by:"), this), 2, 0);
    grid->addWidget(cboPaidBy, 2, 1);
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addWidget(grpPrinted);
    root->addWidget(posted);
    root->addWidget(buttons);
}

qint64 TfrmAPChequesFilter::SelectedBankID() const {
    return shell::chosenId(*cboBank);
}

int TfrmAPChequesFilter::SelectedPaidBy() const {
    return paidByCodeOfItem(cboPaidBy->currentIndex());
}

void TfrmAPChequesFilter::SetPaidBy(int code) {
    cboPaidBy->setCurrentIndex(paidByItemOfCode(code));
}

APChequesFilterChoice TfrmAPChequesFilter::choice() const {
    APChequesFilterChoice c;
    c.vendorId = VendorID;
    c.bankId = SelectedBankID();
    c.paidBy = SelectedPaidBy();
    c.printed = chosen(optPrintedYes, optPrintedNo);
    c.posted = chosen(optPostedYes, optPostedNo);
    return c;
}

void TfrmAPChequesFilter::setChoice(const APChequesFilterChoice& c) {
    presetVendor(c.vendorId);
    shell::chooseId(*cboBank, c.bankId);
    SetPaidBy(c.paidBy);
    choose(c.printed, optPrintedYes, optPrintedNo, optPrintedAll);
    choose(c.posted, optPostedYes, optPostedNo, optPostedAll);
}

void TfrmAPChequesFilter::presetVendor(qint64 vendorId) {
    VendorID = vendorId;
    editVendor->setText(vendorNameOf(vendorId));
}

void TfrmAPChequesFilter::chooseVendor(const QString& firstKey) {
    if (const auto picked = pickVendor(VendorID, firstKey, *editVendor))
        presetVendor(*picked);
    editVendor->setFocus();
    editVendor->selectAll();
}

void TfrmAPChequesFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    shown_ = {choice(), editVendor->text()};
    editVendor->setFocus();
}

void TfrmAPChequesFilter::btnOKClick() {
    list_.applyFilter(choice());
    list_.FormShow();
    editVendor->setFocus();
    accept();
}

void TfrmAPChequesFilter::btnCancelClick() {
    setChoice(shown_.choice);
    editVendor->setText(shown_.vendorText);
    editVendor->setFocus();
    reject();
}

void TfrmAPChequesFilter::btnResetClick() {
    setChoice({});
    if (isVisible())
        editVendor->setFocus();
}

bool TfrmAPChequesFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editVendor)
        return false;
    switch (vendorBoxEvent(event)) {
        case VendorBoxAction::None:
            return false;
        case VendorBoxAction::Clear:
            presetVendor(0);
            return true;
        case VendorBoxAction::Pick:
            chooseVendor(vendorBoxFirstKey(event));
            return true;
    }
    return false;
}

void TfrmAPChequesFilter::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    if (event->key() == Qt::Key_Delete && (focusWidget() == cboBank || focusWidget() == cboPaidBy)) {
        if (focusWidget() == cboBank)
            shell::chooseId(*cboBank, 0);
        else
            cboPaidBy->setCurrentIndex(-1);
        return event->accept();
    }
    if (event->key() == Qt::Key_Escape) {
        btnCancelClick();
        return event->accept();
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::payables
