// Starting points for the masters that are named by one field of their own.
#pragma once

#include "shell/masters/MasterDescription.h"

namespace vorlix::shell {

// The name is indexed as the field with a 1 behind it and edited after a
// "Name:" label; the printed list is the whole table in name order.
MasterDescription namedMaster(const QString& table, const QString& idField, const QString& nameField);

// Vendor, customer and item types: a 40-character TypeName, listed and
// printed in one column.
MasterDescription typeMaster(const QString& table, const QString& idField);

}  // namespace vorlix::shell
