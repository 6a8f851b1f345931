// The AR payments list reached by name: "frmARPayments".
#pragma once

namespace vorlix::receivables {

void registerPaymentList();

}  // namespace vorlix::receivables
