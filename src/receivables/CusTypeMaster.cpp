#include "receivables/ReceivablesMasters.h"
#include "shell/masters/NamedMaster.h"
#include "shell/services/LookUpsData.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

namespace {

shell::MasterDescription makeCustomerType() {
    shell::MasterDescription m = shell::typeMaster("CusType", "CustomerTypeID");
    m.listCaption = N_("Customer Types");
    m.entryCaption = N_("Customer Type");
    m.newCaption = N_("New Customer Type");
    m.listWindow = "frmCusTypes";
    m.entryWindow = "frmCusType";
    m.right = "CustomerTypes";
    m.helpContext = 250;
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
