// The invoices filter dialog: see ARInvoicesFilterForm.h.
#include "receivables/invoicelist/ARInvoicesFilterForm.h"

#include "engine/Table.h"
#include "receivables/invoicelist/ARInvoicesForm.h"
#include "shell/lists/PartyBox.h"
#include "shell/services/LookUpsData.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/FilterDialogParts.h"

#include <QAction>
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

namespace vorlix::receivables {

TfrmARInvoicesFilter::TfrmARInvoicesFilter(TfrmARInvoices& list) : QDialog(&list), list_(list) {
    setObjectName("frmARInvoicesFilter");
    setWindowTitle(_("AR Invoices Filter"));
    const int charWidth = fontMetrics().horizontalAdvance('0');
    editCustomer = shell::makePartyBox(*this, "editCustomer");
    auto* btnCustomer = new QPushButton("...", this);
    btnCustomer->setObjectName("btnCustomer");
    btnCustomer->setFocusPolicy(Qt::NoFocus);
    btnCustomer->setFixedWidth(charWidth * 3);
    connect(btnCustomer, &QPushButton::clicked, this, [this] { chooseCustomer(); });
    cboCurrency = new QComboBox(this);
    cboCurrency->setObjectName("cboCurrency");

    QGroupBox* posted =
        ui::makeYesNoAllBox(*this, _("Posted"), C_("invoices", "All"), optPostedYes, optPostedNo, optPostedAll);
    optPostedYes->setObjectName("optPostedYes");
    optPostedNo->setObjectName("optPostedNo");
    optPostedAll->setObjectName("optPostedAll");

    QDialogButtonBox* buttons = ui::makeFilterButtons(
        *this, _("&Reset"), [this] { btnOKClick(); }, [this] { btnCancelClick(); },
        [this] { btnResetClick(); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(_("Customer:"), this), 0, 0);
    auto* customerRow = new QHBoxLayout;
    customerRow->addWidget(editCustomer);
    customerRow->addWidget(btnCustomer);
    grid->addLayout(customerRow, 0, 1);
    grid->addWidget(new QLabel(_("Currency:"), this), 1, 0);
    grid->addWidget(cboCurrency, 1, 1);
    grid->addWidget(posted, 2, 0, 1, 2);
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addWidget(buttons);
    reloadCurrencies();
}

void TfrmARInvoicesFilter::reloadCurrencies() {
    const qint64 chosen = SelectedCurrencyID();
    cboCurrency->clear();
    cboCurrency->addItem(QString(), qint64(0));
    engine::Table& currencies = shell::TdmLookUps::ensureOpen(shell::lookUps().tblCurrency);
    for (currencies.first(); !currencies.eof(); currencies.next())
        cboCurrency->addItem(currencies.fieldByName("CurrencyName").asString(),
                             currencies.fieldByName("CurrencyID").asInteger());
    selectCurrency(chosen);
}

qint64 TfrmARInvoicesFilter::SelectedCurrencyID() const {
    return cboCurrency->currentIndex() < 0 ? 0 : cboCurrency->currentData().toLongLong();
}

void TfrmARInvoicesFilter::selectCurrency(qint64 id) {
    const int at = cboCurrency->findData(id);
    cboCurrency->setCurrentIndex(at < 0 ? 0 : at);
}

InvoicesFilterChoice TfrmARInvoicesFilter::choice() const {
    return {SelectedCustomerID, SelectedCurrencyID(),
            ui::yesNoAllOf<PostedChoice>(optPostedYes, optPostedNo)};
}

void TfrmARInvoicesFilter::selectPosted(PostedChoice posted) {
    ui::tickYesNoAll(posted, optPostedYes, optPostedNo, optPostedAll);
}

void TfrmARInvoicesFilter::chooseCustomer(const QString& firstKey) {
    ui::PickRequest request;
    request.kind = "Customer";
    request.currentId = SelectedCustomerID;
    request.firstKey = firstKey;
    request.allowSuspended = true;
    request.caption = _("Customer");
    if (const std::optional<QVariant> chosen = ui::pick(request, ui::globalRect(*editCustomer))) {
        SelectedCustomerID = chosen->toLongLong();
        engine::Table& customers = shell::TdmLookUps::ensureOpen(shell::lookUps().tblCustomer);
        editCustomer->setText(customers.lookup({"CustomerID"}, {SelectedCustomerID}, "CustomerName").toString());
    }
    editCustomer->setFocus();
    editCustomer->selectAll();
}

void TfrmARInvoicesFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    reloadCurrencies();
    shown_ = {SelectedCustomerID, SelectedCurrencyID(), editCustomer->text(), choice().posted};
    editCustomer->setFocus();
}

void TfrmARInvoicesFilter::btnOKClick() {
    const InvoicesFilterChoice chosen = choice();
    list_.mnuFilter->setChecked(!chosen.empty());
    list_.applyFilter(invoicesFilterText(chosen, list_.outstanding()));
    editCustomer->setFocus();
    accept();
}

void TfrmARInvoicesFilter::btnCancelClick() {
    SelectedCustomerID = shown_.customerId;
    editCustomer->setText(shown_.customerText);
    selectCurrency(shown_.currencyId);
    selectPosted(shown_.posted);
    editCustomer->setFocus();
    reject();
}

void TfrmARInvoicesFilter::btnResetClick() {
    SelectedCustomerID = 0;
    editCustomer->clear();
    selectCurrency(0);
    optPostedAll->setChecked(true);
    if (isVisible())
        editCustomer->setFocus();
}

bool TfrmARInvoicesFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editCustomer)
        return false;
    const auto clear = [this] {
        SelectedCustomerID = 0;
        editCustomer->clear();
    };
    return shell::takePartyBoxEvent(event, clear,
                                    [this](const QString& firstKey) { chooseCustomer(firstKey); });
}

void TfrmARInvoicesFilter::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    if (event->key() == Qt::Key_Delete && focusWidget() == cboCurrency) {
        selectCurrency(0);
        return event->accept();
    }
    if (event->key() == Qt::Key_Escape)
        return btnCancelClick();
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::receivables
