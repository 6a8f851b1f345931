/*
 * Fills in the customer's side of the shared person import: tables, fields, counter, fixed values
 * and messages. The import itself runs elsewhere on this description.
 */
#include "receivables/customers/CustomerImport.h"

#include "ledger/common/ImportMessages.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

// Built anew at each call, so the texts passed through _() are translated for the language in use
// at that moment.
ledger::PersonImportKind customerImportKind() {
    ledger::PersonImportKind kind;
    kind.stagingTable = "\\Memory\\CustomerImport";
    kind.table = "Customer";
    kind.idField = "CustomerID";
    kind.numberField = "CustomerNo";
    kind.nameField = "CustomerName";
    kind.controlTable = "CustCtl.DAT";
    kind.idCounter = "NextCustomerID";
    kind.fixedValues = {{"COD", false},
                        {"Prepayment", false},
                        {"Suspended", false},
                        {"PrintStatement", true},
                        {"AllowBackorders", true}};
    kind.controlBusy = ledger::importControlBusy(_("Unable to open Customer Control table exclusively..."));
    kind.running = _("Import Customers is already running.");
    kind.noCurrency = ledger::importDefaultMissing(_("The default Currency has not yet been set up."),
                                                   _("This is used for imported customers."));
    // The %1 is a placeholder for the customer concerned, so a translation has to keep it.
    kind.duplicate = _("Customer %1 was not imported because customer no. and/or name already exists.");
    kind.continueQuestion = _("Continue importing customers?");
    return kind;
}

}  // namespace vorlix::receivables
