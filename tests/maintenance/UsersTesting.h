// Helpers of the users tests: rows written straight into "Users.DAT", and the
// open user windows.
#pragma once

#include "engine/Database.h"
#include "engine/Table.h"
#include "maintenance/UserForm.h"
#include "ui/windows/WindowRegistry.h"

#include <QStringList>

namespace vorlix::test {

inline void addUser(engine::Database& db, const QString& name, bool security, const QString& password = {}) {
    engine::Table users(db, "Users");
    users.open();
    users.insert();
    users.fieldByName("UserName").setValue(name);
    if (!password.isEmpty())
        users.fieldByName("Password").setValue(password);
    users.fieldByName("Security").setValue(security);
    users.post();
}

inline QStringList userNames(engine::Database& db) {
    engine::Table users(db, "Users");
    users.open();
    QStringList names;
    for (users.first(); !users.eof(); users.next())
        names << users.fieldByName("UserName").asString();
    names.sort();
    return names;
}

// The user windows open now, oldest first.
inline QList<maintenance::TfrmUser*> openUserWindows() {
    QList<maintenance::TfrmUser*> found;
    for (QWidget* window : ui::windowRegistry().windows())
        if (auto* user = qobject_cast<maintenance::TfrmUser*>(window); user && user->isVisible())
            found << user;
    return found;
}

}  // namespace vorlix::test
