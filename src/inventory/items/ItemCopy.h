// A new item copied from an existing one: a new number and id (taken as for
// any new item), everything else but the number from the source. Nothing is
// stored until the user saves.
#pragma once

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::inventory {

class TfrmItem;

// Opens an item window inserting the copy of `source`'s current row, captioned
// "New (copied) Item", and shows it. nullptr when the user cancelled the wait
// for the item control table.
TfrmItem* openItemCopy(const engine::Dataset& source);

}  // namespace vorlix::inventory
