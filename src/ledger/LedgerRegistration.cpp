#include "ledger/LedgerRegistration.h"

#include "ledger/accounts/AccountsRegistration.h"
#include "ledger/inquiry/GLHistoryRegistration.h"
#include "ledger/inquiry/GLPeriodListsRegistration.h"
#include "ledger/vouchers/JVListRegistration.h"
#include "ledger/vouchers/VouchersRegistration.h"
#include "ledger/yearend/YearEndRegistration.h"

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
