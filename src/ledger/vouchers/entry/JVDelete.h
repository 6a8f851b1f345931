// Deleting a manual journal voucher from the JV list: asks first, refuses a
// voucher of another source or one already posted (after taking its record
// lock, which rereads it), and removes the lines and the header together in one
// transaction, so that a failure never leaves a header without its lines.
#pragma once

#include <QString>

namespace vorlix::engine {
class Table;
}

namespace vorlix::ledger {

// Deletes the current voucher of `tblJV` (an open "JV.DAT" cursor whose edit
// errors go to the shell's EditError). Nothing happens on an empty list or when
// the user declines; a posted voucher gets an information message. Throws
// std::runtime_error with the user's message for a voucher whose source is not
// "GL", and what the engine refuses (nothing is deleted then).
void deleteCurrentJV(engine::Table& tblJV);

// "Unable to <verb> JV '1001'...\nIts source is not GL" when the current
// voucher is not a manual one; empty otherwise. verb: "delete" or "copy".
QString notManualVoucherMessage(const engine::Table& tblJV, bool copying);

}  // namespace vorlix::ledger
