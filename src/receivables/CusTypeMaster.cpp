#include "receivables/ReceivablesMasters.h"
#include "shell/services/LookUpsData.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

namespace {

shell::MasterDescription makeCustomerType() {
    shell::MasterDescription m;
    m.table = "CusType";
    m.idField = "CustomerTypeID";
    m.nameField = "TypeName";
    m.nameIndex = "TypeName1";
    m.nameCaption = N_("Type Name");
    m.listCaption = N_("Customer Types");
    m.entryCaption = N_("Customer Type");
    m.newCaption = N_("New Customer Type");
    m.uniqueMessage = N_("Type Name must be unique");
    m.nameLabel = N_("Name:");
    m.nameWidth = 40;
    m.listWindow = "frmCusTypes";
    m.entryWindow = "frmCusType";
    m.right = "CustomerTypes";
    m.helpContext = 250;
    m.listColumns = {{"TypeName", N_("Name"), 250}};
    m.reportSql = {"SELECT * FROM CusType", "ORDER BY TypeName NOCASE"};
    m.reportColumns = {{"TypeName", N_("Name"), 90}};
    m.dependents = {{"Customer", "CustomerTypeID", N_("Customer(s) exist for this customer type")}};
    m.refreshLookup = shell::refreshingLookUp(&shell::TdmLookUps::tblCusType);
    return m;
}

}  // namespace

const shell::MasterDescription& customerTypeMaster() {
    static const shell::MasterDescription master = makeCustomerType();
    return master;
}

}  // namespace vorlix::receivables
