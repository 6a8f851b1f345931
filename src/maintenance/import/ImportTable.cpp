/*
 * Copies one old table into the current one of the same name: a conversion picked by file name and
 * old layout writes the rows, then the after-fill rules run on the result. Warnings and unmatched
 * numbers gather in one report across calls.
 */
#include "ImportTable.h"

#include "AfterFillRules.h"
#include "ImportLookups.h"
#include "OldTableMessages.h"
#include "TableConversion.h"

#include "engine/EngineError.h"
#include "engine/Table.h"

namespace vorlix::maintenance {

ImportTable::ImportTable(engine::Database& db, engine::OldCompanySource& old,
                         shell::EmailPasswordCipher cipher)
    : db_(db), old_(old), cipher_(std::move(cipher)) {}

qint64 ImportTable::run(const QString& fileName) {
    std::unique_ptr<engine::OldTable> old;
    try {
        old = old_.openTable(fileName);
    } catch (const engine::EngineError&) {
        old.reset();  // held by another program: passed over like a missing table
    }
    if (!old) {
        report_.warnings << missingTableWarning(fileName);
        return 0;
    }

    engine::Table target(db_, fileName);
    target.exclusive = true;
    target.open();
    // Made anew for each table, so remembered values last for one copy only and the next table
    // sees what has been imported since.
    ImportLookups lookups(db_, report_);
    const TableConversion conversion = TableConversion::pick(fileName, *old);
    qint64 written = 0;
    try {
        written = conversion.fill(*old, target, lookups, report_, cipher_);
    } catch (const engine::EngineError& e) {
        // The code stays KeyViolation and the engine's own text is kept inside the longer message.
        if (e.code() == engine::KeyViolation)
            throw engine::EngineError(engine::KeyViolation, duplicateKeyMessage(fileName, e.message()));
        throw;
    }
    applyAfterFillRules(fileName, *old, target);
    return written;
}

}  // namespace vorlix::maintenance
