#include "payables/VendorTypeMaster.h"

#include "shell/masters/NamedMaster.h"
#include "shell/services/LookUpsData.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

shell::MasterDescription makeVendorType() {
    shell::MasterDescription m = shell::typeMaster("VendType", "VendorTypeID");
    m.listCaption = N_("Vendor Types");
    m.entryCaption = N_("Vendor Type");
    m.newCaption = N_("New Vendor Type");
    m.listWindow = "frmVendorTypes";
    m.entryWindow = "frmVendorType";
    m.right = "VendorTypes";
    m.helpContext = 140;
    // Read from "Vendor.DAT" as it is now: suspended vendors count too.
    m.dependents = {{"Vendor", "VendorTypeID", N_("Vendor(s) exist for this vendor type")}};
    m.refreshLookup = shell::refreshingLookUp(&shell::TdmLookUps::tblVendType);
    return m;
}

}  // namespace

const shell::MasterDescription& vendorTypeMaster() {
    static const shell::MasterDescription master = makeVendorType();
    return master;
}

}  // namespace vorlix::payables
