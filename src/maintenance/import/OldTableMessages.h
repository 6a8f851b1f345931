// The texts of an old table that cannot be read or that holds duplicate keys.
#pragma once

#include <QString>

namespace vorlix::maintenance {

// The warning for an old table that cannot be opened: the table's own text and
// its version line for the tables that earlier versions did not have, else the
// file name followed by " data could not be imported.".
QString missingTableWarning(const QString& fileName);

// The message that stops the import when the current table refuses an old row
// as a duplicate key; `engineMessage` is the engine's own text.
QString duplicateKeyMessage(const QString& fileName, const QString& engineMessage);

}  // namespace vorlix::maintenance
