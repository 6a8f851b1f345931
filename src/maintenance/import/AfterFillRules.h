// Values that older layouts did not have, set on every row of a table once it
// is filled, and the company's version stamp.
#pragma once

#include "engine/OldCompanySource.h"
#include "engine/Table.h"

namespace vorlix::maintenance {

// Applies the rule of `file`, if any, to every row of `target` (open, filled
// from `old`, positioned on the last row written). The company row that ends
// the fill gets the current version stamp; an empty company table gets a row
// holding only that stamp, so that the imported company opens.
void applyAfterFillRules(const QString& file, const engine::OldTable& old, engine::Table& target);

}  // namespace vorlix::maintenance
