/*
 * Reads the user's restrictions from the controls and hands them to the customers list as a filter
 * text. choice and choose mirror each other, one reading the controls into a CustomersFilterChoice
 * and the other setting them from one. A new restriction therefore has to be added to both, and to
 * customersFilterText.
 */
#include "receivables/customers/CustomersListFilterForm.h"

#include "engine/Query.h"
#include "receivables/customers/CustomersListForm.h"
#include "shell/ShellContext.h"
#include "shell/lists/ListCombo.h"
#include "shell/services/LookUpTexts.h"

namespace vorlix::receivables {
namespace {

void fillSalesmen(QComboBox& combo) {
    combo.clear();
    engine::Query query(shell::shell().database());
    query.setSql(
        "SELECT SalesmanID, FirstName, LastName FROM Salesman ORDER BY UPPER(LastName), UPPER(FirstName)");
    query.open();
    // The columns are read by position, so the order in the SELECT matters: 0 is the id kept as
    // the item's data, 1 and 2 are the names shown.
    for (query.first(); !query.eof(); query.next())
        combo.addItem(shell::SalesmanFullName(query.field(1).asString(), query.field(2).asString()),
                      query.field(0).asInteger());
    // Qt makes the first item added to an empty combo the current one. Without this reset the
    // dialog would start with a salesman nobody chose.
    combo.setCurrentIndex(-1);
}

}  // namespace

TfrmCustomersFilter::TfrmCustomersFilter(TfrmCustomers& customers)
    : PartyFilterDialog(customers, "frmCustomersFilter", _("Customers Filter")), customers_(customers) {
    const auto combos = buildRows({{"cboSalesman", _("Salesman:")},
                                   {"cboCustomerType", _("Customer type:")},
                                   {"cboCurrency", _("Currency:")}});
    // The combos are taken by position, in the order in which the rows were given to buildRows.
    cboSalesman = combos[0];
    cboCustomerType = combos[1];
    cboCurrency = combos[2];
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
    // The order must follow the members of CustomersFilterChoice. The first three are all qint64,
    // so swapping two would compile and filter by the wrong field.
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

void TfrmCustomersFilter::fillLookups() {
    fillSalesmen(*cboSalesman);
    shell::fillIdCombo(*cboCustomerType,
                       "SELECT CustomerTypeID, TypeName FROM CusType ORDER BY UPPER(TypeName)");
    shell::fillIdCombo(*cboCurrency,
                       "SELECT CurrencyID, CurrencyName FROM Currency ORDER BY UPPER(CurrencyName)");
}

void TfrmCustomersFilter::apply(const CustomersFilterChoice& choice) {
    // The filter text is set before FormShow runs. With nothing chosen it is empty, which lifts an
    // earlier filter.
    customers_.applyFilter(customersFilterText(choice));
    customers_.FormShow();
}

}  // namespace vorlix::receivables
