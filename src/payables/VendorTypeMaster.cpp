#include "payables/VendorTypeMaster.h"

#include "engine/Table.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

shell::MasterDescription makeVendorType() {
    shell::MasterDescription m;
    m.table = "VendType";
    m.idField = "VendorTypeID";
    m.nameField = "TypeName";
    m.nameIndex = "TypeName1";
    m.nameCaption = N_("Type Name");
    m.listCaption = N_("Vendor Types");
    m.entryCaption = N_("Vendor Type");
    m.newCaption = N_("New Vendor Type");
    m.uniqueMessage = N_("Type Name must be unique");
    m.nameLabel = N_("Name:");
    m.nameWidth = 40;
    m.listWindow = "frmVendorTypes";
    m.entryWindow = "frmVendorType";
    m.right = "VendorTypes";
    m.helpContext = 140;
    m.listColumns = {{"TypeName", N_("Name"), 250}};
    m.reportSql = {"SELECT * FROM VendType", "ORDER BY TypeName NOCASE"};
    m.reportColumns = {{"TypeName", N_("Name"), 90}};
    // Read from "Vendor.DAT" as it is now: suspended vendors count too.
    m.dependents = {{"Vendor", "VendorTypeID", N_("Vendor(s) exist for this vendor type")}};
    m.refreshLookup = [] {
        if (shell::dmLookUps != nullptr && shell::dmLookUps->tblVendType.active())
            shell::dmLookUps->tblVendType.refresh();
    };
    return m;
}

}  // namespace

const shell::MasterDescription& vendorTypeMaster() {
    static const shell::MasterDescription master = makeVendorType();
    return master;
}

}  // namespace vorlix::payables
