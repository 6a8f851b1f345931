/*
 * Holds the open company's session, database and two tables, and answers whether the current user
 * has a right. One context at a time is reachable through shell(), so installShell() must run
 * before the first use.
 */
#include "shell/ShellContext.h"

#include "shell/services/EditError.h"
#include "shell/Globals.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

namespace vorlix::shell {

namespace {
ShellContext* installed = nullptr;
}

// The database is built on session_ and the tables on database_, so the members' declaration order
// in the class matters.
ShellContext::ShellContext()
    : database_(session_),
      tblCompany_(std::make_unique<engine::Table>(database_, "Company.DAT")),
      tblUsers_(std::make_unique<engine::Table>(database_, "Users.DAT")) {
    tblCompany_->name = "tblCompany";
    tblUsers_->name = "tblUsers";
    tblUsers_->beforeDelete = [](engine::Dataset& users) {
        confirmDelete(users.fieldByName("UserName").asString());
    };
}

ShellContext::~ShellContext() {
    // Clears the pointer only if it is still this context, so destroying an older one leaves its
    // successor installed.
    if (installed == this)
        installed = nullptr;
}

bool ShellContext::HasAccess(const QString& right, const QString& caption) {
    if (!SecurityActive)
        return true;
    engine::Table& users = tblUsers();
    if (!users.active())
        users.open();
    // Picks up users and rights changed since the table was opened.
    users.refresh();
    if (users.isEmpty())
        return true;  // every user deleted: nothing is restricted any more
    // User names match exactly, as at the login.
    if (!CurrentUserName.isEmpty() && users.locate({"UserName"}, {CurrentUserName}) &&
        users.fieldByName("UserName").asString() == CurrentUserName && users.fieldByName(right).asBoolean())
        return true;
    ui::dialogs().error(CurrentUserName + _(" is not allowed access to ") + caption + ".", securityTitle());
    return false;
}

QString securityTitle() {
    return ui::applicationTitle() + _(" Security");
}

ShellContext& shell() {
    // Checked in debug builds only.
    Q_ASSERT(installed != nullptr);
    return *installed;
}

// Takes no ownership; nullptr uninstalls.
void installShell(ShellContext* context) { installed = context; }

}  // namespace vorlix::shell
