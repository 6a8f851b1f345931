// The AP invoices filter dialog: see APInvoicesFilterForm.h.
#include "payables/invoicelist/APInvoicesFilterForm.h"

#include "engine/Table.h"
#include "payables/invoicelist/APInvoicesForm.h"
#include "payables/common/VendorBox.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlix::payables {

TfrmAPInvoicesFilter::TfrmAPInvoicesFilter(TfrmAPInvoices& list) : QDialog(&list), list_(list) {
    setObjectName("frmAPInvoicesFilter");
    setWindowTitle(_("AP Invoices Filter"));
    editVendor = shell::makePartyBox(*this, "editVendor");
    cboCurrency = new QComboBox(this);
    cboCurrency->setObjectName("cboCurrency");
    shell::fillIdCombo(*cboCurrency,
                       "SELECT CurrencyID, CurrencyName FROM Currency ORDER BY UPPER(CurrencyName)");

    QGroupBox* posted =
        ui::makeYesNoAllBox(*this, _("Posted"), C_("invoices", "All"), optPostedYes, optPostedNo, optPostedAll);
    optPostedYes->setObjectName("optPostedYes");
    optPostedNo->setObjectName("optPostedNo");
    optPostedAll->setObjectName("optPostedAll");

    QDialogButtonBox* buttons = ui::makeFilterButtons(
        *this, _("&Reset"), [this] { btnOKClick(); }, [this] { btnCancelClick(); },
        [this] { btnResetClick(); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(_("Vendor:"), this), 0, 0);
    grid->addWidget(editVendor, 0, 1);
    grid->addWidget(new QLabel(_("Currency:"), this), 1, 0);
    grid->addWidget(cboCurrency, 1, 1);
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addWidget(posted);
    root->addWidget(buttons);
}

qint64 TfrmAPInvoicesFilter::SelectedCurrencyID() const {
    return shell::chosenId(*cboCurrency);
}

APInvoicesFilterChoice TfrmAPInvoicesFilter::choice() const {
    return {VendorID, SelectedCurrencyID(), ui::yesNoAllOf<PostedChoice>(optPostedYes, optPostedNo)};
}

void TfrmAPInvoicesFilter::setPosted(PostedChoice posted) {
    ui::tickYesNoAll(posted, optPostedYes, optPostedNo, optPostedAll);
}

void TfrmAPInvoicesFilter::presetVendor(qint64 vendorId) {
    VendorID = vendorId;
    editVendor->setText(vendorNameOf(vendorId));
}

void TfrmAPInvoicesFilter::chooseVendor(const QString& firstKey) {
    if (const auto chosen = pickVendor(VendorID, firstKey, *editVendor))
        presetVendor(*chosen);
    editVendor->setFocus();
    editVendor->selectAll();
}

void TfrmAPInvoicesFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    shown_ = {VendorID, SelectedCurrencyID(), editVendor->text(), choice().posted};
    editVendor->setFocus();
}

void TfrmAPInvoicesFilter::btnOKClick() {
    list_.applyFilter(choice());
    editVendor->setFocus();
    accept();
}

void TfrmAPInvoicesFilter::btnCancelClick() {
    VendorID = shown_.vendorId;
    editVendor->setText(shown_.vendorText);
    shell::chooseId(*cboCurrency, shown_.currencyId);
    setPosted(shown_.posted);
    editVendor->setFocus();
    reject();
}

void TfrmAPInvoicesFilter::btnResetClick() {
    VendorID = 0;
    editVendor->clear();
    shell::chooseId(*cboCurrency, 0);
    setPosted(PostedChoice::All);
    if (isVisible())
        editVendor->setFocus();
}

bool TfrmAPInvoicesFilter::eventFilter(QObject* watched, QEvent* event) {
    return watched == editVendor && shell::takePartyBoxEvent(
                                        event, [this] { presetVendor(0); },
                                        [this](const QString& firstKey) { chooseVendor(firstKey); });
}

void TfrmAPInvoicesFilter::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    if (event->key() == Qt::Key_Delete && focusWidget() == cboCurrency) {
        shell::chooseId(*cboCurrency, 0);
        return event->accept();
    }
    if (event->key() == Qt::Key_Escape) {
        btnCancelClick();
        return event->accept();
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::payables
