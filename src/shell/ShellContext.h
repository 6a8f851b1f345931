// What every subsystem needs of the open company, without a window: the engine
// session and database, the company record, the users table, the logged-in user
// and the rights check. The main window owns one; tests install their own over a
// temporary company (tests/support/company/TestCompany.h).
#pragma once

#include "engine/Database.h"
#include "engine/Session.h"
#include "engine/Table.h"

#include <QString>
#include <memory>

namespace vorlix::shell {

class ShellContext {
public:
    ShellContext();
    ~ShellContext();

    engine::Session& session() { return session_; }
    engine::Database& database() { return database_; }
    // "Company.DAT", the one company record; open while a company is open.
    engine::Table& tblCompany() { return *tblCompany_; }
    // "Users.DAT": users and their 39 Boolean rights.
    engine::Table& tblUsers() { return *tblUsers_; }

    QString CurrentUserName;  // empty when nobody has logged in

    // True when security is off, when "Users.DAT" is empty (every user deleted
    // since the login) or when the logged-in user's Boolean field named `right`
    // is True. Otherwise shows "<user> is not allowed access to <caption>." in
    // the error box titled securityTitle() and answers false. While security is active and
    // nobody has logged in, every right is refused.
    bool HasAccess(const QString& right, const QString& caption);

private:
    engine::Session session_;
    engine::Database database_;
    std::unique_ptr<engine::Table> tblCompany_, tblUsers_;
};

// The title of the login's and the rights' error boxes: the application title + " Security".
QString securityTitle();

// The context in force. The main window installs its own at creation.
ShellContext& shell();
void installShell(ShellContext* context);

}  // namespace vorlix::shell
