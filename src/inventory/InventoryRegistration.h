// Everything inventory offers the rest of the program: its windows, the item
// picker (kind "Item") and the openers of a warehouse ("Warehouse": the
// warehouse list on an id) and of the items list ("ItemsList": unfiltered, on
// an item id).
#pragma once

namespace vorlix::inventory {

void registerInventory();

}  // namespace vorlix::inventory
