#include "LedgerRegistration.h"

#include "AccountsRegistration.h"
#include "GLHistoryRegistration.h"
#include "GLPeriodListsRegistration.h"
#include "JVListRegistration.h"
#include "VouchersRegistration.h"
#include "YearEndRegistration.h"

namespace vorlix::ledger {

void registerLedger() {
    registerAccountWindows();
    registerVoucherWindows();
    registerJVListWindows();
    registerGLHistoryWindows();
    registerGLPeriodListWindows();
    registerYearEnd();
}

}  // namespace vorlix::ledger
