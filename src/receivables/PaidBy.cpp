/*
 * Turns payment codes into fixed texts and back; the way back searches the forward texts, so both
 * share one list.
 */
#include "receivables/PaidBy.h"

namespace vorlix::receivables {

QString PaidByText(int code, bool unitedStates) {
    switch (code) {
        case 1:
            return "Caja";
        case 2:
            return unitedStates ? "Check" : "Cheque";
        case 3:
            return "Transferencia";
        case 4:
            return "Visa";
        case 5:
            return "Mastercard";
        case 6:
            return "American Express";
        case 7:
            return "Otro";
        default:
            return {};
    }
}

QVariant paidByCode(const QString& text) {
    // The loop below compares with the texts outside the United States, where 2 is "Cheque", so
    // "Check" needs this test.
    if (text == "Check")
        return 2;
    for (int code = 1; code <= 7; ++code)
        if (PaidByText(code, false) == text)
            return code;
    return {};
}

}  // namespace vorlix::receivables
