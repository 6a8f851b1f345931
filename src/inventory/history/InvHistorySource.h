// Source on an inventory history row: the adjustment, AR invoice or receipt
// that posted it, opened through the document openers after the user's right
// to that window; a document that is gone is reported by the row's text.
#pragma once

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::inventory {

// Does nothing for a type without a document window (4, 5 and any other).
void openInvHistorySource(const engine::Dataset& row);

}  // namespace vorlix::inventory
