/*
 * Enters the receivables windows in the window registry and the picker list under string names, so
 * that callers can open them without knowing their classes. A registered window is a function that
 * makes a new one, while an opener takes an id and answers Shown or Refused. Invoices, payments
 * and their two lists add their own entries through functions called from here, so one call covers
 * them too.
 */
#include "receivables/ReceivablesRegistration.h"

#include "receivables/ReceivablesMasters.h"
#include "receivables/customers/CustomerForm.h"
#include "receivables/customers/CustomerSearchForm.h"
#include "receivables/customers/CustomersListForm.h"
#include "receivables/invoicelist/InvoiceListRegistration.h"
#include "receivables/invoices/InvoicesRegistration.h"
#include "receivables/paymentlist/PaymentListRegistration.h"
#include "receivables/reports/ARReportsForm.h"
#include "receivables/payments/PaymentsRegistration.h"
#include "shell/masters/EntryOpener.h"
#include "shell/masters/MasterListForm.h"
#include "ui/pickers/Pickers.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::receivables {

namespace {

// The "Customer" command of the invoice and payment lists: the customer's
// window, shown only when the customer is found; id 0 begins a new customer.
ui::WindowRegistry::OpenResult openCustomer(qint64 id) {
    return shell::openEntryWindow<TfrmCustomer>("Customers", _("Customers"), id);
}

}  // namespace

void registerReceivables() {
    // The lambda copies the pointer, not the description, so the description must outlive the
    // registry entry. The tax and salesman descriptions are function-local statics and do.
    for (const shell::MasterDescription* master : {&taxMaster(), &salesmanMaster(), &customerTypeMaster()})
        ui::windowRegistry().registerWindow(master->listWindow, [master] { return new shell::TfrmMasterList(*master); });
    ui::windowRegistry().registerWindow("frmCustomers", [] { return new TfrmCustomers; });
    ui::windowRegistry().registerOpener("CustomersList", [](qint64 id) {
        return TfrmCustomers::open(id) ? ui::WindowRegistry::OpenResult::Shown : ui::WindowRegistry::OpenResult::Refused;
    });
    ui::windowRegistry().registerOpener("Tax", [](qint64 id) {
        return shell::TfrmMasterList::showOn(taxMaster(), id) ? ui::WindowRegistry::OpenResult::Shown
                                                              : ui::WindowRegistry::OpenResult::Refused;
    });
    ui::windowRegistry().registerOpener("Customer", openCustomer);
    // Picks go through the one shared search window, unlike the customers list, which is made anew
    // by its factory.
    ui::registerPicker("Customer", [](const ui::PickRequest& request, const QRect& anchor) {
        return TfrmCustomerSearch::instance().pick(request, anchor);
    });
    registerInvoices();
    registerInvoiceList();
    registerPayments();
    registerPaymentList();
    ui::windowRegistry().registerWindow("frmARReports", [] { return new TfrmARReports; });
}

}  // namespace vorlix::receivables
