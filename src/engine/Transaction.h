// RAII over a database transaction restricted to a list of tables: the
// constructor starts it, commit() ends it (flushing to disk when asked), and
// leaving the scope without commit() rolls it back. An exception thrown inside
// therefore undoes every write of the transaction on its way up.
//
//   Transaction tx(db, {"JV", "JVDet", "JVCtl"});
//   ... writes ...
//   tx.commit();
#pragma once

#include <QStringList>

namespace vorlix::engine {

class Database;

class Transaction {
public:
    Transaction(Database& db, const QStringList& tables = {});
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit(bool flush = true);
    void rollback();
    bool active() const { return active_; }

private:
    Database& db_;
    bool active_ = false;
};

}  // namespace vorlix::engine
