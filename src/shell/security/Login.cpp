/*
 * Decides who may work in the open company. The login loops over the dialog until a name and
 * password pass or the user cancels, and leaves its result in SecurityActive and CurrentUserName.
 * The password check and the check for a remaining Security user read the same users table, which
 * is reopened or refreshed before each use. A password still stored in the clear is turned into a
 * hash by the first login that matches it.
 */
#include "shell/security/Login.h"

#include "shell/Globals.h"
#include "shell/security/LoginForm.h"
#include "shell/security/PasswordHash.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <sodium.h>

#include <QDialog>
#include <QProcessEnvironment>
#include <unistd.h>
#include <pwd.h>

namespace vorlix::shell {

namespace {

// Opens the table on first use and refreshes it afterwards, so callers see the users as they are
// now. The table and its cursor are shared, so a caller must not count on a position from an
// earlier call.
engine::Table& openUsers(ShellContext& shell) {
    engine::Table& users = shell.tblUsers();
    if (!users.active())
        users.open();
    else
        users.refresh();
    return users;
}

// Compares a password still held in the clear without leaking its length through timing.
bool clearPasswordMatches(const QString& stored, const QString& typed) {
    const QByteArray a = stored.toUtf8();
    const QByteArray b = typed.toUtf8();
    // sodium_memcmp takes one length for both buffers, so the sizes must be equal before it runs.
    // They count UTF-8 bytes, not characters: "é" counts as two.
    return a.size() == b.size() && sodium_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

}  // namespace

bool Login::run() {
    engine::Table& users = openUsers(shell_);
    if (users.isEmpty()) {
        SecurityActive = false;
        return true;
    }
    SecurityActive = true;
    shell_.CurrentUserName = GetWindowsUserName();
    QString typedName = shell_.CurrentUserName;
    for (;;) {
        TfrmLogin dialog(DatabaseFolder, typedName);
        if (ui::dialogs().runModal(dialog) != QDialog::Accepted) {
            // Nobody is logged in: every right stays refused.
            shell_.CurrentUserName.clear();
            return false;
        }
        // Kept outside the dialog, which is made anew on each pass: after a failure the next one
        // starts with the name just typed instead of the operating system's.
        typedName = dialog.userName();
        if (checkPassword(typedName, dialog.password())) {
            shell_.CurrentUserName = typedName;
            return true;
        }
        shell_.CurrentUserName.clear();
        ui::dialogs().error(_("Invalid User Name or Password."), securityTitle());
    }
}

bool Login::checkPassword(const QString& userName, const QString& password) {
    engine::Table& users = openUsers(shell_);
    // Locate compares without regard to case in some collations; the name must match exactly.
    if (!users.locate({"UserName"}, {userName}) || users.fieldByName("UserName").asString() != userName)
        return false;
    const QString stored = users.fieldByName("Password").asString();
    if (isPasswordHash(stored))
        return verifyPassword(password, stored);
    // Reached only for a clear password. The match must come first, because the hash is made from
    // the typed text; the next login then takes the verifyPassword branch above.
    if (!clearPasswordMatches(stored, password))
        return false;
    users.edit();
    users.fieldByName("Password").setValue(hashPassword(password));
    users.post();
    return true;
}

bool SecurityUserExists(ShellContext& shell) {
    engine::Table& users = openUsers(shell);
    // Without users security is off and nobody can be shut out of it, so leaving is allowed.
    if (users.isEmpty())
        return true;
    for (users.first(); !users.eof(); users.next())
        if (users.fieldByName("Security").asBoolean())
            return true;
    ui::dialogs().error(_("Exit not allowed yet...") + "\n\n" +
                        _("If security is active (one or more users specified), then at least one user must "
                          "be allowed access to Security."));
    return false;
}

QString GetWindowsUserName() {
    QString name;
    // The account of the effective user id comes first; USER serves only when the system has no
    // entry for that id.
    if (const passwd* entry = getpwuid(geteuid()); entry != nullptr && entry->pw_name != nullptr)
        name = QString::fromLocal8Bit(entry->pw_name);
    else
        name = QProcessEnvironment::systemEnvironment().value("USER");
    // The name must fit 30 characters, as the users table holds it.
    return name.size() >= 31 ? QString() : name;
}

}  // namespace vorlix::shell
