/*
 * Describes vendor types to the shell's master windows as data, including which vendors depend on
 * a type.
 */
#include "payables/VendorTypeMaster.h"

#include "shell/masters/NamedMaster.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

const shell::MasterDescription& vendorTypeMaster() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Captions are marked with N_, not translated at this point.
    static const shell::MasterDescription master = shell::typeMaster(
        {.table = "VendType",
         .idField = "VendorTypeID",
         .listCaption = N_("Vendor Types"),
         .entryCaption = N_("Vendor Type"),
         .newCaption = N_("New Vendor Type"),
         .listWindow = "frmVendorTypes",
         .entryWindow = "frmVendorType",
         .right = "VendorTypes",
         .helpContext = 140,
         // Read from "Vendor.DAT" as it is now: suspended vendors count too.
         .dependents = {{"Vendor", "VendorTypeID", N_("Vendor(s) exist for this vendor type")}},
         .lookUp = &shell::TdmLookUps::tblVendType});
    return master;
}

}  // namespace vorlix::payables
