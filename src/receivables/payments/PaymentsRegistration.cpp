// The AR payment windows reached by name: see PaymentsRegistration.h.
#include "receivables/payments/PaymentsRegistration.h"

#include "receivables/payments/ARPaymentForm.h"
#include "receivables/payments/ARPaymentInvForm.h"
#include "shell/masters/EntryOpener.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"

namespace vorlix::receivables {

void registerPayments() {
    // Every way into a payment asks for the right, drill-downs included.
    ui::windowRegistry().registerOpener("ARPayment", [](qint64 id) {
        return shell::openEntryWindow<TfrmARPayment>("ARPayments", _("AR Payments"), id);
    });
    ui::registerPicker("ARPaymentInv", [](const ui::PickRequest& request, const QRect& anchor) {
        return TfrmARPaymentInv::instance().pick(request, anchor);
    });
}

}  // namespace vorlix::receivables
