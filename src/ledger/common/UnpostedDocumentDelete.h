// Deleting an unposted payment (or any unposted document with lines): its
// lines and its header together.
#pragma once

#include <QString>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

// The program's own names of a document's tables: "ARPmt", "ARInvPmt", "PaymentID".
struct DocumentTables {
    QString header;
    QString lines;
    QString idField;
};

// Deletes document `id` and its lines in one transaction. A document posted
// meanwhile (or gone) is left as it is and an engine error is thrown.
void deleteUnpostedDocument(engine::Database& db, const DocumentTables& tables, qint64 id);

}  // namespace vorlix::ledger
