#include "payables/paymentlist/APChequeDelete.h"

#include "ui/language/Translate.h"

namespace vorlix::payables {

QString deletePaymentQuestion(const QString& reference, const QString& vendorName) {
    if (!reference.isEmpty())
        return C_("vendor payment", "Delete payment ") + "'" + reference + "'?";
    return C_("vendor payment", "Delete payment for ") + "'" + vendorName + "'?";
}

// The last line is stored in Spanish, as the program has always shown it.
QString postedPaymentQuestion() {
    return C_("vendor payment", "Posted payments cannot be deleted...") + "\n\n" +
           _("To undo a payment after posting, you must \"reverse\" it (enter it again with the opposite "
             "amount).") +
           "\n" + _("menu Records | Copy -ve") + "\n\n" + "Crear Pago de Reversion ahora?";
}

}  // namespace vorlix::payables
