// Payment methods: see PaidBy.h.
#include "payables/common/PaidBy.h"

#include "shell/Globals.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {
namespace {

// The stored texts of cash, transfer, card and other are Spanish and shown untranslated.
constexpr int kItemCodes[] = {1, 2, 3, 4, 7};

}  // namespace

QString chequeWord() {
    return shell::UserCountry == "United States" ? QString("Check") : _("Cheque");
}

// Codes 2 and 7 aside from the card group each have one text; only the cheque's depends on the
// user's country.
QString paidByText(int code) {
    switch (code) {
        case 1:
            return "Caja";
        case 2:
            return chequeWord();
        case 3:
            return "Transferencia";
        case 4:
        case 5:
        case 6:
            return "Tarjeta Credito";
        case 7:
            return "Otro";
        default:
            return {};
    }
}

// Built in kItemCodes order, so a combo index is also an index into that array.
QStringList paidByItems() {
    QStringList items;
    for (int code : kItemCodes)
        items << paidByText(code);
    return items;
}

// An index outside the list, such as the -1 of a combo with nothing chosen, gives 0, a code
// without a text.
int paidByCodeOfItem(int item) {
    return item >= 0 && item < 5 ? kItemCodes[item] : 0;
}

// Codes 5 and 6 have no item of their own, so they share item 3 with code 4.
int paidByItemOfCode(int code) {
    if (code >= 4 && code <= 6)
        return 3;
    for (int i = 0; i < 5; ++i)
        if (kItemCodes[i] == code)
            return i;
    return -1;
}

}  // namespace vorlix::payables
