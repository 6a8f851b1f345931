// Copy -ve: the opposite of a stored AR payment, entered as a new payment whose
// header is stored only when the user confirms it in its window.
#pragma once

#include <QString>

namespace vorlix::receivables {

class ARPaymentEntry;

// REQUIRES: `entry` has started a new payment. Gives it the reference, customer,
// bank, date, period and paid-by of stored payment `sourceId` with the amount
// negated, and stores a copy of the source's lines under the new payment with
// their amounts negated (an empty amount stays empty), in one transaction. The
// lines' snapshot is taken first, without lines, so that Cancel removes them.
// Engine errors reach the caller with nothing written.
void enterReversal(ARPaymentEntry& entry, qint64 sourceId);

}  // namespace vorlix::receivables
