/*
 * Saves one user record: it checks the name, hashes a typed password into the record, posts and
 * flushes, and undoes the password change if the post fails.
 */
#include "UserSave.h"

#include "engine/EngineError.h"
#include "engine/Table.h"
#include "shell/security/PasswordHash.h"
#include "ui/language/Translate.h"

namespace vorlix::maintenance {

void saveUser(engine::Table& users, const QString& typedPassword) {
    // Trimming serves the test alone: a name of blanks is refused, but " clerk" is stored with its
    // space.
    if (users.fieldByName("UserName").asString().trimmed().isEmpty())
        throw UserNameRefused((_("Field ") + _("'User Name'") + _(" must have a value")).toStdString());
    engine::Field& password = users.fieldByName("Password");
    // Read before the hash goes in, or there would be nothing to restore.
    const QVariant storedPassword = password.value();
    if (!typedPassword.isEmpty())
        password.setValue(shell::hashPassword(typedPassword));
    try {
        users.post();
    } catch (const engine::EngineError& e) {
        // The record stays as the user left it: an emptied password edit keeps the stored one.
        password.setValue(storedPassword);
        if (e.code() == engine::KeyViolation)
            throw UserNameRefused(_("User already exists").toStdString());
        throw;
    }
    users.flushBuffers();
}

}  // namespace vorlix::maintenance
