// What a test case leaves in a server database that the next case to use it
// could see: its objects, the rows of its tables and where its sequences stand.
// A database lent from the pool (ServerDatabasePool.h) goes to the next case
// only once its state is back to the one it was copied with.
#pragma once

#include <QString>
#include <map>
#include <set>

namespace vorlix::test {

class ServerSession;

struct ServerDatabaseState {
    QString objects;                       // a digest of every object outside the system schemas
    QString catalogMark;                   // moves whenever `objects` may have; cheap to read
    std::set<QString> tables;              // every table
    std::map<QString, QString> tableRows;  // table -> a digest of its rows; empty tables left out
    std::map<QString, QString> sequences;  // sequence -> its last value, "-" when never read

    static ServerDatabaseState read(ServerSession& session);

    // One line per item, for the file that keeps it beside the database.
    QString toText() const;
    static ServerDatabaseState fromText(const QString& text);
};

// Brings the session's database back to `copied`, the state it was made with,
// when only rows, sequences and tables and sequences of its own moved: drops
// the tables and sequences made since, empties the tables that were empty,
// puts the sequences back, and keeps the catalogue mark it leaves in `copied`.
// False when anything else differs (an object of the copy changed or dropped,
// another object made, a row changed in a table that had rows) or another
// session is still connected to it once the sessions just closed have had time
// to end; the database is then fit only to be dropped. The session may be kept
// and used again for the next restore.
bool restoreServerDatabase(ServerSession& session, ServerDatabaseState& copied);

}  // namespace vorlix::test
