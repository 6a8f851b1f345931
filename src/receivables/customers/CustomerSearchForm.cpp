/*
 * Gives the shell's party picker the table, field and index names of the customers and the texts
 * it shows, and hands out one shared window. Searching and choosing come from the base class, so a
 * change of wording or of a table name belongs in the description.
 */
#include "receivables/customers/CustomerSearchForm.h"

#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::receivables {

namespace {

// The values are matched to the members by position, and nearly all are plain strings, so two
// swapped entries would still compile.
const shell::PartySearchDescription kCustomers{"frmCustomerSearch",
                                               "Customer",
                                               "CustomerID",
                                               "CustomerNo",
                                               "CustomerName",
                                               "CustomerName1",
                                               "CustomerTypeID",
                                               "CusType",
                                               N_("Customer"),
                                               N_("Customer Type Filter"),
                                               N_("Add or edit customers"),
                                               N_("Customer "),
                                               "Customers",
                                               N_("Customers"),
                                               "CustomersList"};

}  // namespace

TfrmCustomerSearch::TfrmCustomerSearch(QWidget* parent) : shell::TfrmPartySearch(kCustomers, parent) {}

TfrmCustomerSearch& TfrmCustomerSearch::instance() {
    // The window is asked for by the name in the same description that the constructor passes on.
    return ui::singleInstance<TfrmCustomerSearch>(kCustomers.componentName);
}

}  // namespace vorlix::receivables
