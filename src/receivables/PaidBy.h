// The display text of a payment's PaidByCode in every payment window, grid,
// report and voucher text: 1 cash ... 7 other. The texts are fixed (not translated).
#pragma once

#include <QString>
#include <QVariant>

namespace vorlix::receivables {

// "Caja", "Cheque" ("Check" in the United States), "Transferencia", "Visa",
// "Mastercard", "American Express", "Otro"; empty for any other code.
QString PaidByText(int code, bool unitedStates);
// The code of a shown text; null for none.
QVariant paidByCode(const QString& text);

}  // namespace vorlix::receivables
