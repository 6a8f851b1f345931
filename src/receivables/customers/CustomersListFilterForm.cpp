#include "receivables/customers/CustomersListFilterForm.h"

#include "engine/Query.h"
#include "receivables/customers/CustomersListForm.h"
#include "shell/ShellContext.h"
#include "shell/lists/ListCombo.h"
#include "shell/services/LookUpTexts.h"
#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vorlix::receivables {
namespace {

void fillSalesmen(QComboBox& combo) {
    combo.clear();
    engine::Query query(shell::shell().database());
    query.setSql(
        "SELECT SalesmanID, FirstName, LastName FROM Salesman ORDER BY UPPER(LastName), UPPER(FirstName)");
    query.open();
    for (query.first(); !query.eof(); query.next())
        combo.addItem(shell::SalesmanFullName(query.field(1).asString(), query.field(2).asString()),
                      query.field(0).asInteger());
    combo.setCurrentIndex(-1);
}

}  // namespace

TfrmCustomersFilter::TfrmCustomersFilter(TfrmCustomers& customers)
    : QDialog(&customers), customers_(customers) {
    setObjectName("frmCustomersFilter");
    setWindowTitle(_("Customers Filter"));
    auto* form = new QFormLayout(this);
    const auto combo = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->setMinimumWidth(200);
        ui::clearOnDelete(*box);
        return box;
    };
    cboSalesman = combo("cboSalesman");
    cboCustomerType = combo("cboCustomerType");
    cboCurrency = combo("cboCurrency");
    editCountry = new QLineEdit(this);
    editCountry->setObjectName("editCountry");
    editCountry->setToolTip(_("Partial text OK: can for Canada"));
    form->addRow(_("Salesman:"), cboSalesman);
    form->addRow(_("Customer type:"), cboCustomerType);
    form->addRow(_("Currency:"), cboCurrency);
    form->addRow(_("Country:"), editCountry);

    form->addRow(
        ui::makeYesNoAllBox(*this, _("Suspended"), _("All"), optSuspendedYes, optSuspendedNo, optSuspendedAll));
    form->addRow(ui::makeFilterButtonRow(*this, btnOK, btnCancel, btnReset));
    connect(btnOK, &QPushButton::clicked, this, &TfrmCustomersFilter::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmCustomersFilter::btnCancelClick);
    connect(btnReset, &QPushButton::clicked, this, &TfrmCustomersFilter::btnResetClick);
}

qint64 TfrmCustomersFilter::SelectedSalesmanID() const {
    return shell::chosenId(*cboSalesman);
}

qint64 TfrmCustomersFilter::SelectedCustomerTypeID() const {
    return shell::chosenId(*cboCustomerType);
}

qint64 TfrmCustomersFilter::SelectedCurrencyID() const {
    return shell::chosenId(*cboCurrency);
}

CustomersFilterChoice TfrmCustomersFilter::choice() const {
    const auto suspended = ui::yesNoAllOf<SuspendedChoice>(optSuspendedYes, optSuspendedNo);
    return {SelectedSalesmanID(), SelectedCustomerTypeID(), SelectedCurrencyID(), editCountry->text(),
            suspended};
}

void TfrmCustomersFilter::choose(const CustomersFilterChoice& choice) {
    shell::chooseId(*cboSalesman, choice.salesmanId);
    shell::chooseId(*cboCustomerType, choice.customerTypeId);
    shell::chooseId(*cboCurrency, choice.currencyId);
    editCountry->setText(choice.country);
    ui::tickYesNoAll(choice.suspended, optSuspendedYes, optSuspendedNo, optSuspendedAll);
}

void TfrmCustomersFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmCustomersFilter::FormShow() {
    shown_ = choice();
    // The lookups may have changed since the last showing.
    fillSalesmen(*cboSalesman);
    shell::fillIdCombo(*cboCustomerType,
                       "SELECT CustomerTypeID, TypeName FROM CusType ORDER BY UPPER(TypeName)");
    shell::fillIdCombo(*cboCurrency,
                       "SELECT CurrencyID, CurrencyName FROM Currency ORDER BY UPPER(CurrencyName)");
    choose(shown_);
    cboSalesman->setFocus();
}

void TfrmCustomersFilter::btnOKClick() {
    customers_.applyFilter(customersFilterText(choice()));
    customers_.FormShow();
    cboSalesman->setFocus();
    accept();
}

void TfrmCustomersFilter::btnCancelClick() {
    choose(shown_);
    cboSalesman->setFocus();
    QDialog::reject();
}

void TfrmCustomersFilter::reject() {
    btnCancelClick();
}

void TfrmCustomersFilter::btnResetClick() {
    choose({});
    if (isVisible())
        cboSalesman->setFocus();
}

}  // namespace vorlix::receivables
