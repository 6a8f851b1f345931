// The AR payments filter dialog: see ARPaymentsFilterForm.h.
#include "receivables/paymentlist/ARPaymentsFilterForm.h"

#include "receivables/PaidBy.h"
#include "receivables/paymentlist/ARPaymentsForm.h"
#include "receivables/paymentlist/CustomerChoiceEdit.h"
#include "shell/Globals.h"
#include "shell/lists/ListCombo.h"
#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlix::receivables {

namespace {

constexpr int kPaidByCodes = 7;

}  // namespace

TfrmARPaymentsFilter::TfrmARPaymentsFilter(TfrmARPayments& list) : QDialog(&list), list_(list) {
    setObjectName("frmARPaymentsFilter");
    setWindowTitle(_("AR Payments Filter"));
    editCustomer = new CustomerChoiceEdit(this);
    editCustomer->setObjectName("editCustomer");
    cboBank = new QComboBox(this);
    cboBank->setObjectName("cboBank");
    cboPaidBy = new QComboBox(this);
    cboPaidBy->setObjectName("cboPaidBy");
    const bool unitedStates = shell::UserCountry == "United States";
    for (int code = 1; code <= kPaidByCodes; ++code)
        cboPaidBy->addItem(PaidByText(code, unitedStates));
    cboPaidBy->setCurrentIndex(-1);

    QGroupBox* posted = ui::makeYesNoAllBox(*this, _("Posted"), _("All"), rbYes, rbNo, rbAll);
    posted->setObjectName("rgPosted");

    QDialogButtonBox* buttons = ui::makeFilterButtons(
        *this, _("Reset"), [this] { btnOKClick(); }, [this] { btnCancelClick(); },
        [this] { btnResetClick(); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(_("Customer:"), this), 0, 0);
    grid->addWidget(editCustomer, 0, 1);
    grid->addWidget(new QLabel(_("Bank:"), this), 1, 0);
    grid->addWidget(cboBank, 1, 1);
    grid->addWidget(new QLabel(_("Paid by:"), this), 2, 0);
    grid->addWidget(cboPaidBy, 2, 1);
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addWidget(posted);
    root->addWidget(buttons);
    shell::fillIdCombo(*cboBank, "SELECT BankID, BankName FROM Bank ORDER BY BankName NOCASE");
}

qint64 TfrmARPaymentsFilter::SelectedCustomerID() const {
    return editCustomer->customerId();
}

qint64 TfrmARPaymentsFilter::SelectedBankID() const {
    return shell::chosenId(*cboBank);
}

int TfrmARPaymentsFilter::SelectedPaidBy() const {
    return cboPaidBy->currentIndex() + 1;
}

void TfrmARPaymentsFilter::SetPaidBy(int code) {
    cboPaidBy->setCurrentIndex(code >= 1 && code <= kPaidByCodes ? code - 1 : -1);
}

void TfrmARPaymentsFilter::setCustomer(qint64 id, const QString& name) {
    editCustomer->setCustomer(id, name);
}

PaymentsFilterChoice TfrmARPaymentsFilter::choice() const {
    PaymentsFilterChoice c;
    c.customerId = SelectedCustomerID();
    c.bankId = SelectedBankID();
    c.paidBy = SelectedPaidBy();
    c.posted = ui::yesNoAllOf<PostedChoice>(rbYes, rbNo);
    return c;
}

void TfrmARPaymentsFilter::selectPosted(PostedChoice posted) {
    ui::tickYesNoAll(posted, rbYes, rbNo, rbAll);
}

void TfrmARPaymentsFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const qint64 bank = SelectedBankID();
    shell::fillIdCombo(*cboBank, "SELECT BankID, BankName FROM Bank ORDER BY BankName NOCASE");
    shell::chooseId(*cboBank, bank);
    shown_ = {choice(), editCustomer->text()};
    editCustomer->setFocus();
}

void TfrmARPaymentsFilter::btnOKClick() {
    list_.mnuFilter->setChecked(choice().any());
    list_.refilter();
    editCustomer->setFocus();
    accept();
}

void TfrmARPaymentsFilter::btnCancelClick() {
    editCustomer->setCustomer(shown_.choice.customerId, shown_.customerName);
    shell::chooseId(*cboBank, shown_.choice.bankId);
    SetPaidBy(shown_.choice.paidBy);
    selectPosted(shown_.choice.posted);
    editCustomer->setFocus();
    reject();
}

void TfrmARPaymentsFilter::btnResetClick() {
    editCustomer->setCustomer(0, {});
    shell::chooseId(*cboBank, 0);
    SetPaidBy(0);
    rbAll->setChecked(true);
    if (isVisible())
        editCustomer->setFocus();
}

void TfrmARPaymentsFilter::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    if (event->key() == Qt::Key_Delete && (focusWidget() == cboBank || focusWidget() == cboPaidBy)) {
        if (focusWidget() == cboBank)
            shell::chooseId(*cboBank, 0);
        else
            SetPaidBy(0);
        return event->accept();
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::receivables
