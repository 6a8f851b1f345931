// The server databases of a test run, each a copy of a company template, lent
// to one case at a time: a case gives its database back restored to the
// template's state (ServerDatabaseState.h) and the next case of any test
// program takes it, instead of each case copying the template and dropping its
// copy, which the server does one at a time. A database that cannot be
// restored is dropped, and a new copy is made when no restored one is free.
//
// A process keeps the databases it restored, and the sessions that restored
// them, for its own next cases; the others take them once it has ended.
//
// A test program started by hand has no one to pass a database on to: its
// cases copy the template and drop their copy.
#pragma once

#include "ServerAdmin.h"
#include "engine/Session.h"

#include <QLockFile>
#include <QString>
#include <memory>

namespace vorlix::test {

struct CompanyTemplate;

class BorrowedServerDatabase {
public:
    // Throws std::runtime_error when the server cannot be reached or refuses.
    BorrowedServerDatabase(const CompanyTemplate& from, const engine::SessionSettings& settings);
    ~BorrowedServerDatabase();

    QString name() const { return db_.name; }

    // Restores the database for the next case, or drops it. Every session of
    // the case must be closed first.
    void giveBack();

    // A database of the pool, as lent to a case and as kept between cases.
    struct Pooled {
        QString key;  // the template's
        QString name;
        QString slotPath;                        // empty for a database of its own
        std::unique_ptr<QLockFile> slot;         // held while a case uses the database
        std::unique_ptr<ServerSession> session;  // on the database, idle while the case runs
    };

  private:
    // Takes a database of that template that this process kept; false when none.
    bool takeKept(const QString& key);

    Pooled db_;
};

}  // namespace vorlix::test
