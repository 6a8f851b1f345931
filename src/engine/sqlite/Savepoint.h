// A savepoint around a group of statements that must succeed or fail together,
// whether or not the caller has a transaction open: release on success, roll
// back to it (undoing only the group) when the scope is left by an exception.
#pragma once

#include <QString>
#include <functional>

namespace vorlix::engine::sqlite {

class Savepoint {
  public:
    using Runner = std::function<void(const QString& sql)>;
    Savepoint(Runner run, QString name);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    void release();

  private:
    Runner run_;
    QString name_;
    bool open_ = true;
};

}  // namespace vorlix::engine::sqlite
