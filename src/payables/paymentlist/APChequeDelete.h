// Delete in the AP payment list: the questions asked. An unposted payment
// goes with its lines in one transaction (the ledger's deleteUnpostedDocument);
// a posted one is never deleted and may be reversed instead.
#pragma once

#include "ledger/common/UnpostedDocumentDelete.h"

#include <QString>

namespace vorlix::payables {

inline const ledger::DocumentTables kAPPaymentTables{"APCheq", "APInvChq", "ChequeID"};

// "Delete payment '<ref>'?", or "Delete payment for '<vendor>'?" without a reference.
QString deletePaymentQuestion(const QString& reference, const QString& vendorName);
// The question for a posted payment; Yes reverses it (Copy -ve).
QString postedPaymentQuestion();

}  // namespace vorlix::payables
