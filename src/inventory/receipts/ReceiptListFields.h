// The receipts list's display fields: vendor number, name, phone and e-mail, warehouse,
// period, posted as Yes/No and the number of the AP invoice created from the
// receipt; newest first.
#pragma once

namespace vorlix::engine {
class Table;
}

namespace vorlix::inventory {

// REQUIRES: `t` is closed; `invoices` is an open "APInv" table.
void prepareReceiptListTable(engine::Table& t, engine::Table& invoices);

}  // namespace vorlix::inventory
