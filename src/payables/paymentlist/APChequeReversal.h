// Copy -ve of the AP payment list: the opposite of a stored payment entered
// in a new entry window, its header stored only when the user confirms it.
#pragma once

#include <QString>

namespace vorlix::payables {

class TfrmAPCheque;

// The refusal of Copy -ve for a void cheque.
QString voidChequeReversalRefusal();

// REQUIRES: `window` has started a new payment. Gives it the reference
// ("<ref>R"), vendor, bank, date, period and paid-by of stored payment
// `sourceId` with the amount negated, and stores the source's lines under the
// new payment with their amounts negated, in one transaction. The lines'
// snapshot is taken first, without lines, so that Cancel removes them again.
// Throws engine::EngineError when the source is gone, with nothing written.
void enterAPChequeReversal(TfrmAPCheque& window, qint64 sourceId);

}  // namespace vorlix::payables
