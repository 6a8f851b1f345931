/*
 * Describes the vendor import as data: the tables, fields, id counter and messages that the shared
 * person import works with.
 */
#include "payables/vendorlist/VendorImport.h"

#include "ledger/common/ImportMessages.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

// The texts are translated on each call, so they follow the language in force at that time.
ledger::PersonImportKind vendorImportKind() {
    ledger::PersonImportKind kind;
    kind.stagingTable = "\\Memory\\VendorImport";
    kind.table = "Vendor";
    kind.idField = "VendorID";
    kind.numberField = "VendorNo";
    kind.nameField = "VendorName";
    kind.controlTable = "VendCtl.DAT";
    kind.idCounter = "NextVendorID";
    // Values given to imported vendors whatever the text holds.
    kind.fixedValues = {{"Suspended", false}};
    kind.controlBusy = ledger::importControlBusy(_("Unable to open Vendor Control table exclusively..."));
    kind.running = _("Import Vendors is already running.");
    kind.noCurrency = ledger::importDefaultMissing(_("The default Currency has not yet been set up."),
                                                   _("This is used for imported vendors."));
    // %1 is a placeholder for the vendor and must survive translation.
    kind.duplicate = _("Vendor %1 was not imported because vendor no. and/or name already exists.");
    kind.continueQuestion = _("Continue importing vendors?");
    return kind;
}

}  // namespace vorlix::payables
