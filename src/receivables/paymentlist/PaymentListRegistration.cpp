// The AR payments list reached by name: see PaymentListRegistration.h.
#include "receivables/paymentlist/PaymentListRegistration.h"

#include "receivables/paymentlist/ARPaymentsForm.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::receivables {

void registerPaymentList() {
    ui::windowRegistry().registerWindow("frmARPayments", [] { return new TfrmARPayments; });
}

}  // namespace vorlix::receivables
