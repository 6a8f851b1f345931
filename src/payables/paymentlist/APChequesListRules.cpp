/*
 * Turns the filter dialog's choices and the Outstanding switch into the list's filter expression
 * and window caption, and picks the reference text shown for a payment. The functions share no
 * state and read no table: their text depends on the arguments and the translation in force.
 */
#include "payables/paymentlist/APChequesListRules.h"

#include "ui/language/Translate.h"

#include <QStringList>

namespace vorlix::payables {

namespace {

constexpr int kPaidByCheque = 2;
constexpr int kPaidByCard = 4;

}  // namespace

QString apChequesFilterText(const APChequesFilterChoice& choice, bool filterOn, bool outstanding) {
    if (!filterOn)
        return outstanding ? QStringLiteral("Reconciled <> true") : QString();
    QStringList parts;
    if (choice.vendorId > 0)
        parts << QString("(VendorID = %1)").arg(choice.vendorId);
    if (choice.bankId > 0)
        parts << QString("(BankID = %1)").arg(choice.bankId);
    // The dialog's single card code widens to the codes 4 to 6; other codes match exactly, so 2
    // gives (PaidBy = 2).
    if (choice.paidBy == kPaidByCard)
        parts << "(PaidBy >= 4 AND PaidBy <= 6)";
    else if (choice.paidBy > 0)
        parts << QString("(PaidBy = %1)").arg(choice.paidBy);
    // Both printed choices also demand PaidBy 2, so a card payment without a number is not listed
    // as an unprinted cheque.
    if (choice.printed == PostedChoice::Yes)
        parts << "(ChequeNo <> null) AND (PaidBy = 2)";
    else if (choice.printed == PostedChoice::No)
        parts << "(ChequeNo = null) AND (PaidBy = 2)";
    if (choice.posted == PostedChoice::Yes)
        parts << "(Posted = true)";
    else if (choice.posted == PostedChoice::No)
        parts << "(Posted <> true)";
    if (outstanding)
        parts << "(Reconciled <> true)";
    // Vendor 7 in the Outstanding view gives "(VendorID = 7) AND (Reconciled <> true)"; with no
    // parts the result is empty.
    return parts.join(" AND ");
}

QString apChequesCaption(bool outstanding, bool filtered) {
    if (outstanding && filtered)
        return _("AP Payments (Outstanding, Filtered)");
    if (outstanding)
        return _("AP Payments (Outstanding)");
    if (filtered)
        return _("AP Payments (Filtered)");
    return _("AP Payments");
}

QString apChequeReference(const QString& chequeNo, int paidBy) {
    return paidBy == kPaidByCheque && chequeNo.isEmpty() ? _("Not Printed") : chequeNo;
}

}  // namespace vorlix::payables
