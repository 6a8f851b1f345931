// The AR payment windows other subsystems reach by name: the document
// "ARPayment" (id 0 begins a new payment) and the picker "ARPaymentInv".
#pragma once

namespace vorlix::receivables {

void registerPayments();

}  // namespace vorlix::receivables
