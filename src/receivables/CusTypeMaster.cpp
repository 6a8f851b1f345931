/*
 * Describes the customer types for the shared master windows, including the customers that depend
 * on a type.
 */
#include "receivables/ReceivablesMasters.h"
#include "shell/masters/NamedMaster.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

const shell::MasterDescription& customerTypeMaster() {
    // Built once, on the first call, and shared by later ones. The captions are therefore only
    // marked with N_; translating them here would fix them in the language of that first call.
    static const shell::MasterDescription master = shell::typeMaster(
        {.table = "CusType",
         .idField = "CustomerTypeID",
         .listCaption = N_("Customer Types"),
         .entryCaption = N_("Customer Type"),
         .newCaption = N_("New Customer Type"),
         .listWindow = "frmCusTypes",
         .entryWindow = "frmCusType",
         .right = "CustomerTypes",
         .helpContext = 250,
         .dependents = {{"Customer", "CustomerTypeID", N_("Customer(s) exist for this customer type")}},
         .lookUp = &shell::TdmLookUps::tblCusType});
    return master;
}

}  // namespace vorlix::receivables
