// The JV list's Copy: a new entry window filled from the current manual
// voucher (text, amount, flags and every line). Nothing is written until the
// user saves the new voucher in that window.
#pragma once

namespace vorlix::engine {
class Table;
}

namespace vorlix::ledger {

class TfrmJV;

// Fills a new entry window from the current voucher of `tblJV`, whose lines
// `tblJVDet` ("JVDet.DAT", primary index) reads. Returns the window, not yet
// shown (the caller shows it); nullptr when the list is empty or the window's
// line table could not be opened (its message was shown). Throws
// std::runtime_error for a voucher that is not manual, and what the engine
// refuses; no window is left open then.
TfrmJV* copyJVIntoNewEntry(engine::Table& tblJV, engine::Table& tblJVDet);

}  // namespace vorlix::ledger
