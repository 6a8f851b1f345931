/*
 * Gathers the ledger's registrations behind one call: registerLedger() runs those of the accounts,
 * vouchers, voucher list, history, period lists and year end in turn and adds nothing of its own.
 */
#include "ledger/LedgerRegistration.h"

#include "ledger/accounts/AccountsRegistration.h"
#include "ledger/inquiry/history/GLHistoryRegistration.h"
#include "ledger/inquiry/periods/GLPeriodListsRegistration.h"
#include "ledger/vouchers/list/JVListRegistration.h"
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
