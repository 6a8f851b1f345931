/*
 * Describes the customers to the shared party list window and adds the commands that lead from the
 * current customer to its documents. kind holds the names, texts and delete rule; the constructor
 * adds the menu items and the Sales button. Invoices and payments go through showDocuments, which
 * finds the target window by name and hands it the customer, while the sales history is opened as
 * a document by id.
 */
#include "receivables/customers/CustomersListForm.h"

#include "receivables/customers/CustomerDocumentsList.h"
#include "shell/ShellContext.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::receivables {

// Static because the constructor calls it to build the argument for its base class, at a time when
// no member of the window may be used yet.
shell::PartyListKind TfrmCustomers::kind() {
    return {.windowName = "frmCustomers",
            .right = "Customers",
            .table = "Customer",
            .nameIndex = "CustomerName1",
            .names = {_("Customers"), _("Customer no."), _("Customer name"), "CustomerNo", "CustomerName",
                      "CustomerID", "CBalance"},
            .filteredCaption = _("Customers (Filtered)"),
            .deleteRule = {"Customer",
                           "CustomerID",
                           {{"ARInv", _("Invoice(s) exist for this customer")}},
                           "CBalance",
                           {"CContact"}},
            .sortNumberItem = "mnuSortCustomerNo",
            .sortNumberText = _("C&ustomer no."),
            .copyAddressText = _("&Copy selected customer address to clipboard"),
            .helpItem = "mnuCustomersHelp",
            .helpText = _("Customers &Help"),
            .helpContext = 210,
            .findCaption = _("Find Customer"),
            .numberWidth = 78,
            .nameWidth = 191};
}

// The lambdas capture this while the base class is still being built, so they may be stored there
// but must not be called until construction has ended.
TfrmCustomers::TfrmCustomers(QWidget* parent)
    : PartyListWindowOf(kind(),
                      {{"mnuInvoices", _("&Invoices"), [this] { mnuInvoicesClick(); }},
                       {"mnuPayments", _("&Payments"), [this] { mnuPaymentsClick(); }},
                       {"mnuSalesHistory", _("Sales &History"), [this] { mnuSalesHistoryClick(); }}},
                      {{"btnSales", _("Sales"), [this] { mnuSalesHistoryClick(); }}}, parent) {}

void TfrmCustomers::showDocuments(const QString& window, const QString& right, const QString& caption) {
    // Access is tested first, so a user without the right does not cause the target window to be
    // created.
    if (!shell::shell().HasAccess(right, caption))
        return;
    const qint64 id = currentPartyId();
    // An id of 0 means there is no current customer, so the name is left empty and the table's
    // field is not read.
    const QString name = id == 0 ? QString() : tblParty.fieldByName("CustomerName").asString();
    ui::WaitCursor wait;
    // The cast gives null both when the registry returns no window and when the window is not a
    // CustomerDocumentsList. Both cases end in the message below.
    auto* list = dynamic_cast<CustomerDocumentsList*>(ui::windowRegistry().findOrCreate(window));
    if (!list) {
        ui::dialogs().error(_("The %1 window is not available.").arg(caption));
        return;
    }
    list->showCustomer(id, name);
}

void TfrmCustomers::mnuInvoicesClick() {
    showDocuments("frmARInvoices", "ARInvoices", _("AR Invoices"));
}

void TfrmCustomers::mnuPaymentsClick() {
    showDocuments("frmARPayments", "ARPayments", _("AR Payments"));
}

// The Sales button runs this too, so the access test covers both ways in.
void TfrmCustomers::mnuSalesHistoryClick() {
    if (shell::shell().HasAccess("SalesHistory", _("Sales History")))
        ui::windowRegistry().openDocument("CustomerSalesHistory", currentPartyId());
}

}  // namespace vorlix::receivables
