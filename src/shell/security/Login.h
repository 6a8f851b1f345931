// The login to an open company and the rights checks around it. With no users
// in "Users.DAT" security is off; otherwise the user must give a name that
// matches a user exactly and that user's password.
#pragma once

#include "shell/ShellContext.h"

#include <QString>

namespace vorlix::shell {

class Login {
public:
    explicit Login(ShellContext& shell) : shell_(shell) {}

    // Runs the login for the open company. No users: SecurityActive becomes false
    // and the answer is true without a dialog. Otherwise SecurityActive becomes
    // true and the login dialog (TfrmLogin, run through ui::dialogs().runModal) is
    // shown with DatabaseFolder and the OS user name until a name and password
    // match ("Invalid User Name or Password." after each failure) or the user
    // cancels. On success CurrentUserName is the user; on cancel it is cleared, so
    // that every right is refused until a later login succeeds.
    bool run();

    // True when a user named exactly `userName` exists and `password` is theirs.
    // A password still held in the clear (brought over from the previous version)
    // is compared exactly and, when it matches, replaced by its hash.
    bool checkPassword(const QString& userName, const QString& password);

private:
    ShellContext& shell_;
};

// False, after "Exit not allowed yet..." in the error box, when users exist and
// none holds the Security right; true otherwise. On true with users, the users
// table is left on the first user holding Security.
bool SecurityUserExists(ShellContext& shell);

// The operating system's user name; empty when it has 31 characters or more.
QString GetWindowsUserName();

}  // namespace vorlix::shell
