// How a payment is made (`PaidBy`): the codes, the texts shown for them in the
// payables windows and reports, and the items of the method combo.
#pragma once

#include <QString>
#include <QStringList>

namespace vorlix::payables {

// "Check" for a user in the United States, else the translation of "Cheque".
QString chequeWord();

// The text shown for a stored code: 4 to 6 all read as the card; an unknown
// code reads empty.
QString paidByText(int code);

// The method combo's items, in order, and the code each writes.
QStringList paidByItems();
int paidByCodeOfItem(int item);
// The item that shows a stored code; -1 for none.
int paidByItemOfCode(int code);

}  // namespace vorlix::payables
