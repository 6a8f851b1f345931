// One libpq connection and the few ways this backend talks through it: simple
// queries, parameterised queries, and named prepared statements. Every failure
// is thrown as an EngineError mapped from the server's SQLSTATE.
//
// A transaction's BEGIN, and runs whose result nobody reads, wait in a queue and
// go with the next statement in one round trip (libpq's pipeline mode); an error
// of a queued statement is thrown by the call that sent it. A release nobody
// waits on is sent at once and its answer read with the next call's.
#pragma once

#include "PgErrors.h"
#include "PgResult.h"

#include "../Connection.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorlix::engine::postgres {

// A parameter in libpq's text form; nullopt is SQL Null.
using PgParam = std::optional<QByteArray>;

class PgLink {
public:
    // Takes ownership of an established connection.
    explicit PgLink(PGconn* conn);
    ~PgLink();
    PgLink(const PgLink&) = delete;
    PgLink& operator=(const PgLink&) = delete;

    // The connection, with every answer sent for read.
    PGconn* handle();
    bool inTransaction() const;      // also while its BEGIN waits in the queue
    bool transactionFailed() const;  // an error inside the open transaction aborted it

    // Queues BEGIN, after sending what was queued before it (so that everything
    // queued later belongs to the transaction); runs queued together wait and
    // go first, outside the transaction. A transaction ended while its BEGIN
    // still waits never reaches the server.
    void queueBegin();
    // Queues a run of a prepared statement whose result is not wanted, or is
    // kept in `ahead` when it arrives. Outside a transaction, runs queued
    // `together` one after another share one sync point: one answer, one outcome.
    void queuePrepared(const QByteArray& name, const std::vector<PgParam>& params, const QString& sqlForErrors,
                       std::shared_ptr<RowsAhead> ahead = nullptr, bool together = false);
    // Queues `sql`, one statement without parameters whose result is not wanted.
    void queueCommand(const QString& sql);
    // Queues `sql`, answering one boolean; false is `refusal` thrown by the call that sends it.
    void queueCheck(const QString& sql, const QVariantList& params, const EngineError& refusal);
    // True while the open transaction's BEGIN still waits in the queue.
    bool transactionUnsent() const { return beginQueued_; }
    bool hasQueuedAfterBegin() const { return beginQueued_ && queued_.size() > beginAt_ + 1; }
    // Sends the runs queued before a waiting BEGIN, so that the transaction's
    // outcome is never sent together with their errors.
    void flushBeforeBegin();
    // For a rollback: forgets what the open transaction queued, its BEGIN too when still queued.
    void dropQueuedTransaction();
    // Sends what waits in the queue. Throws the first error among it.
    void flush();
    // Sends `sql` (with $1..$n bound to `params`) at once and reads its answer
    // with the next call, whose error it becomes. Answers false, sending
    // nothing, where the answer must be waited for: inside a transaction, with
    // statements queued, or while this program has another session, which
    // could otherwise be refused a lock the server has not released yet.
    bool sendUnanswered(const QString& sql, const QVariantList& params);

    // Runs `sql` (one or more statements, no parameters). Throws EngineError.
    PgResult exec(const QString& sql);
    // Runs `sql` with $1..$n bound to `params` (converted with toPgParam). Throws EngineError.
    PgResult query(const QString& sql, const QVariantList& params = {});

    // Named prepared statements; `sql` uses $n placeholders. A run the server
    // refuses because the statement's result type changed throws ResultTypeChanged.
    void prepare(const QByteArray& name, const QString& sql);
    PgResult execPrepared(const QByteArray& name, const std::vector<PgParam>& params, const QString& sqlForErrors);
    // Best effort: a statement that cannot be freed now is freed with the session.
    void deallocate(const QByteArray& name);

    // Spelling of columns in required-field messages; set by the catalogue.
    void setFieldSpelling(FieldSpelling spell) { spell_ = std::move(spell); }

private:
    struct Queued {
        QByteArray name;  // empty: `sql` is run with `params` unprepared
        std::vector<PgParam> params;
        QString sql;
        std::optional<EngineError> refusal;  // thrown when the answer is not true
        std::shared_ptr<RowsAhead> ahead;    // takes the rows answered
        bool together = false;
    };

    PgResult checked(PGresult* result, const QString& sql);
    // Sends the queue, then (when given) one more command, in one round trip;
    // answers the last command's result. Throws the first error.
    PgResult sendQueuedWith(const std::function<int()>& sendLast, const QString& lastSql);
    int send(const Queued& q);
    // Reads the answers of sendUnanswered (the pipeline stays open); answers the first error.
    std::optional<EngineError> readUnanswered();
    // Reads them and leaves the pipeline; throws the first error.
    void settle();

    PGconn* conn_;
    FieldSpelling spell_;
    std::vector<Queued> queued_;
    bool beginQueued_ = false;  // then BEGIN waits in the queue at beginAt_
    size_t beginAt_ = 0;
    int unanswered_ = 0;  // commands sent by sendUnanswered whose answers are unread
};

}  // namespace vorlix::engine::postgres
