// The invoices filter dialog: see ARInvoicesFilterForm.h.
#include "receivables/invoicelist/ARInvoicesFilterForm.h"

#include "engine/Table.h"
#include "receivables/invoicelist/ARInvoicesForm.h"
#include "shell/lists/ListCombo.h"
#include "shell/lists/PartyBox.h"
#include "shell/services/LookUpsData.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/FilterDialogParts.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vorlix::receivables {

// Creates the controls, lays them out and fills the currency list last, once its combo exists. The
// list window goes to the base class and is also kept in list_, through which applyChoices reaches
// its menu and filter.
TfrmARInvoicesFilter::TfrmARInvoicesFilter(TfrmARInvoices& list)
    : ChoiceFilterDialog(list, "frmARInvoicesFilter", _("AR Invoices Filter")), list_(list) {
    const int charWidth = fontMetrics().horizontalAdvance('0');
    editCustomer = shell::makePartyBox(*this, "editCustomer");
    auto* btnCustomer = new QPushButton("...", this);
    btnCustomer->setObjectName("btnCustomer");
    btnCustomer->setFocusPolicy(Qt::NoFocus);
    // Measured in digits of the current font, so the button grows with the text size.
    btnCustomer->setFixedWidth(charWidth * 3);
    connect(btnCustomer, &QPushButton::clicked, this, [this] { chooseCustomer(); });
    cboCurrency = new QComboBox(this);
    cboCurrency->setObjectName("cboCurrency");
    // The id 0 stands for no currency chosen.
    clearOnDelete(cboCurrency, [this] { selectCurrency(0); });

    QGroupBox* posted =
        ui::makeYesNoAllBox(*this, _("Posted"), C_("invoices", "All"), optPostedYes, optPostedNo, optPostedAll);
    // The names can be set only now, because makeYesNoAllBox creates the buttons and fills in the
    // three pointers.
    optPostedYes->setObjectName("optPostedYes");
    optPostedNo->setObjectName("optPostedNo");
    optPostedAll->setObjectName("optPostedAll");

    auto* customerRow = new QHBoxLayout;
    customerRow->addWidget(editCustomer);
    customerRow->addWidget(btnCustomer);
    layOut(editCustomer, {{_("Customer:"), customerRow}, {_("Currency:"), cboCurrency}, {{}, posted}}, {},
           _("&Reset"));
    cancelOnEscape();
    reloadLookups();
}

void TfrmARInvoicesFilter::reloadLookups() {
    shell::fillLookupCombo(*cboCurrency, &shell::TdmLookUps::tblCurrency, "CurrencyID", "CurrencyName");
}

qint64 TfrmARInvoicesFilter::SelectedCurrencyID() const {
    return shell::chosenId(*cboCurrency);
}

void TfrmARInvoicesFilter::selectCurrency(qint64 id) {
    shell::chooseLookupId(*cboCurrency, id);
}

// The customer comes from the stored id, not from the text in the box, so code that changes one
// must look after the other. The "All" button is not passed on: it is what remains when neither
// Yes nor No is ticked.
InvoicesFilterChoice TfrmARInvoicesFilter::choice() const {
    return {SelectedCustomerID, SelectedCurrencyID(),
            ui::yesNoAllOf<PostedChoice>(optPostedYes, optPostedNo)};
}

void TfrmARInvoicesFilter::setChoice(const InvoicesFilterChoice& choice) {
    SelectedCustomerID = choice.customerId;
    selectCurrency(choice.currencyId);
    ui::tickYesNoAll(choice.posted, optPostedYes, optPostedNo, optPostedAll);
}

// Serves both the "..." button, which gives no key, and the customer box, which passes on the key
// that called up the picker.
void TfrmARInvoicesFilter::chooseCustomer(const QString& firstKey) {
    ui::PickRequest request;
    request.kind = "Customer";
    request.currentId = SelectedCustomerID;
    request.firstKey = firstKey;
    // Suspended customers are offered too, since their invoices can still be looked up.
    request.allowSuspended = true;
    request.caption = _("Customer");
    // Without a choice the result is empty, and both the id and the shown name stay as they were.
    if (const std::optional<QVariant> chosen = ui::pick(request, ui::globalRect(*editCustomer))) {
        SelectedCustomerID = chosen->toLongLong();
        // The name is looked up in a shared table, which has to be open before lookup is called.
        engine::Table& customers = shell::TdmLookUps::ensureOpen(shell::lookUps().tblCustomer);
        editCustomer->setText(customers.lookup({"CustomerID"}, {SelectedCustomerID}, "CustomerName").toString());
    }
    // Also runs when nothing was picked. With the whole text selected, the next typing replaces
    // the name instead of adding to it.
    editCustomer->setFocus();
    editCustomer->selectAll();
}

void TfrmARInvoicesFilter::applyChoices() {
    const InvoicesFilterChoice chosen = choice();
    // The menu tick shows whether this dialog restricts anything. An empty choice still goes on to
    // applyFilter, so clearing the choices reaches the list as well.
    list_.mnuFilter->setChecked(!chosen.empty());
    // The outstanding setting belongs to the list, not to this dialog, so it is read afresh and
    // built into the same filter text.
    list_.applyFilter(invoicesFilterText(chosen, list_.outstanding()));
}

bool TfrmARInvoicesFilter::eventFilter(QObject* watched, QEvent* event) {
    // False lets Qt deliver events of other objects as usual.
    if (watched != editCustomer)
        return false;
    // Id and text are cleared together, so an empty box cannot leave an earlier customer in the
    // filter.
    const auto clear = [this] {
        SelectedCustomerID = 0;
        editCustomer->clear();
    };
    return shell::takePartyBoxEvent(event, clear,
                                    [this](const QString& firstKey) { chooseCustomer(firstKey); });
}

}  // namespace vorlix::receivables
