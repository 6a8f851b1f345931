/*
 * Reads a typed payment amount and checks a point-of-sale payment before it is kept. The checks
 * run in a fixed order and stop at the first failure, which names the field to focus; the bank is
 * queried last, once the plain field checks have passed. A zero amount means no payment and passes
 * unchecked.
 */
#include "receivables/invoices/PosPayment.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "ui/Translate.h"

namespace vorlix::receivables {

double ParseAmountEdit(const QString& text) {
    QString plain = text.trimmed();
    plain.remove(',');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? value : 0;
}

void PosPayment::clearWhenZero() {
    if (amount != 0)
        return;
    paidBy = {};
    bankId = {};
    reference.clear();
}

std::optional<PosRefusal> posPaymentRefusal(engine::Database& db, const PosPayment& p, bool unitedStates) {
    if (p.amount == 0)
        return std::nullopt;
    if (p.paidBy.isNull())
        return PosRefusal{PosField::PaidBy, _("'Paid by'") + _(" must be entered")};
    // Code 2 is payment by cheque, the one code here that needs a reference; blanks alone do not
    // count.
    if (p.paidBy.toInt() == 2 && p.reference.trimmed().isEmpty())
        return PosRefusal{
            PosField::Reference,
            _("'Reference'") + (unitedStates ? _(" must be entered (check number) if paid by check")
                                             : _(" must be entered (cheque number) if paid by cheque"))};
    if (p.bankId.isNull())
        return PosRefusal{PosField::Bank, _("'Bank'") + _(" must be entered")};
    engine::Query bank(db);
    bank.setSql("SELECT CurrencyID FROM Bank WHERE BankID = :ID");
    bank.setParam("ID", p.bankId);
    bank.open();
    if (bank.isEmpty())
        return PosRefusal{PosField::Bank, _("Bank no longer exists")};
    if (bank.fieldByName("CurrencyID").value() != p.currencyId)
        return PosRefusal{PosField::Bank, _("'Bank'") + _(" must be same currency as customer")};
    return std::nullopt;
}

}  // namespace vorlix::receivables
