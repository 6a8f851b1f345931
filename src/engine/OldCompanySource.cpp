// The parts of an old table common to every reader.
#include "OldCompanySource.h"

#include "EngineError.h"
#include "sqlite/OldTableFiles.h"

namespace vorlix::engine {

QVariant OldTable::value(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw EngineError(FieldNotFound, QString("Field '%1' not found").arg(name));
    return value(i);
}

std::unique_ptr<OldCompanySource> openOldCompanyFolder(const QString& folder) {
    return std::make_unique<sqlite::OldTableFiles>(folder);
}

}  // namespace vorlix::engine
