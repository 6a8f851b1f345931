// Everything inventory offers the rest of the program: its windows and the
// opener of a warehouse ("Warehouse": the warehouse list on an id).
#pragma once

namespace vorlix::inventory {

void registerInventory();

}  // namespace vorlix::inventory
