/*
 * Runs statements over one libpq connection and saves round trips by holding commands back. The
 * queue functions append to queued_; the next exec(), query(), prepare() or execPrepared() sends
 * the queue ahead of its own statement through sendQueuedWith() and reads the answers in order.
 * sendUnanswered() does the reverse: it sends at once and leaves the answer for later, counted in
 * unanswered_, with the connection in pipeline mode until then. An error of such a command is
 * therefore thrown by a later call than the one that gave it.
 */
#include "PgLink.h"

#include "PgValues.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>

namespace vorlix::engine::postgres {

namespace {

// libpq's parameter arrays point into `params`, which must outlive the call.
struct ParamArrays {
    std::vector<const char*> values;
    explicit ParamArrays(const std::vector<PgParam>& params)
    {
        values.reserve(params.size());
        for (const PgParam& p : params)
            values.push_back(p ? p->constData() : nullptr);
    }
};

// Converts the rows at once, because the result is freed after the call. `arrived` is set even for
// no rows, which tells an empty answer from one that never came.
void keepRows(const PGresult* result, RowsAhead& ahead)
{
    const int rows = PQntuples(result), columns = PQnfields(result);
    ahead.rows.reserve(ahead.rows.size() + size_t(rows));
    for (int row = 0; row < rows; ++row) {
        QVariantList values;
        values.reserve(columns);
        for (int column = 0; column < columns; ++column)
            values << fromPgValue(result, row, column);
        ahead.rows.push_back(std::move(values));
    }
    ahead.arrived = true;
}

// Values in libpq's text form.
std::vector<PgParam> pgParams(const QVariantList& values) {
    std::vector<PgParam> params;
    params.reserve(size_t(values.size()));
    for (const QVariant& v : values)
        params.push_back(toPgParam(v));
    return params;
}

// The answer of a pipeline's next command (its first result, when it gave several).
PgResult nextCommandResult(PGconn* conn) {
    PgResult result;
    // libpq ends each command's results with a null. Stopping earlier would make the next read
    // pick up this command's leftovers.
    while (PGresult* r = PQgetResult(conn)) {
        if (result)
            PQclear(r);
        else
            result.reset(r);
    }
    return result;
}

// The program's server sessions: with one only, no session of the program can
// ask for a lock before that session's release has been run.
std::atomic<int> liveLinks{0};

}  // namespace

PgLink::PgLink(PGconn* conn) : conn_(conn) {
    ++liveLinks;
}

PgLink::~PgLink() {
    PQfinish(conn_);
    --liveLinks;
}

// Callers use the connection directly, and PQexec is refused in pipeline mode. This can throw the
// error of an earlier sendUnanswered(); queued commands stay queued.
PGconn* PgLink::handle() {
    settle();
    return conn_;
}

// Answers are sent for read only outside a transaction, which they leave so.
bool PgLink::inTransaction() const
{
    // While answers are outstanding libpq reports the connection as active, which says nothing
    // about a transaction. A waiting BEGIN counts as one already begun.
    if (beginQueued_ || unanswered_ > 0)
        return beginQueued_;
    const PGTransactionStatusType s = PQtransactionStatus(conn_);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR;
}

bool PgLink::transactionFailed() const {
    return unanswered_ == 0 && PQtransactionStatus(conn_) == PQTRANS_INERROR;
}

// True means sent, with the answer still to be read; false leaves the statement to the caller. It
// refuses when something is queued, which it would overtake, and inside a transaction. The
// statement has to return rows, since readUnanswered() takes any status but PGRES_TUPLES_OK for a
// failure.
bool PgLink::sendUnanswered(const QString& sql, const QVariantList& values) {
    if (liveLinks > 1 || !queued_.empty() || beginQueued_ ||
        (unanswered_ == 0 && PQtransactionStatus(conn_) != PQTRANS_IDLE))
        return false;
    if (unanswered_ == 0 && PQenterPipelineMode(conn_) != 1)
        return false;
    const std::vector<PgParam> params = pgParams(values);
    const ParamArrays arrays(params);
    if (PQsendQueryParams(conn_, sql.toUtf8().constData(), int(params.size()), nullptr, arrays.values.data(),
                          nullptr, nullptr, 0) != 1) {
        // Earlier answers still need pipeline mode, so it is left only if this call entered it.
        if (unanswered_ == 0)
            PQexitPipelineMode(conn_);
        return false;
    }
    ++unanswered_;
    PQpipelineSync(conn_);  // sends it; a failure shows when the answer is read
    return true;
}

// Reads one command result and one sync result per count, the pairs that sendUnanswered() made,
// and keeps the first error. Pipeline mode stays on, so that sendQueuedWith() can go on to its own
// answers.
std::optional<EngineError> PgLink::readUnanswered() {
    std::optional<EngineError> error;
    for (; unanswered_ > 0; --unanswered_) {
        const PgResult result = nextCommandResult(conn_);
        if (!error && (!result || PQresultStatus(result.get()) != PGRES_TUPLES_OK))
            error = errorFromResult(conn_, result.get(), {}, spell_);
        const PgResult sync(PQgetResult(conn_));
        if (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC) {
            if (!error)
                error = errorFromResult(conn_, nullptr, {}, spell_);
            unanswered_ = 0;
            break;
        }
    }
    return error;
}

void PgLink::settle() {
    if (unanswered_ == 0)
        return;
    const std::optional<EngineError> error = readUnanswered();
    // Comes before the throw, or the connection would stay in pipeline mode and refuse the next
    // plain call.
    PQexitPipelineMode(conn_);
    if (error)
        throw *error;
}

void PgLink::queueBegin()
{
    // Only runs marked `together` may wait ahead of a BEGIN. Anything else is sent now, and if
    // that fails no BEGIN is queued.
    if (std::any_of(queued_.begin(), queued_.end(), [](const Queued& q) { return !q.together; }))
        flush();
    beginQueued_ = true;
    // Marks the border: with two runs waiting, BEGIN takes index 2, and everything from there on
    // is the transaction.
    beginAt_ = queued_.size();
    queued_.push_back({{}, {}, QStringLiteral("BEGIN")});
}

void PgLink::queuePrepared(const QByteArray& name, const std::vector<PgParam>& params, const QString& sqlForErrors,
                           std::shared_ptr<RowsAhead> ahead, bool together)
{
    queued_.push_back({name, params, sqlForErrors, {}, std::move(ahead), together});
}

void PgLink::queueCommand(const QString& sql) { queued_.push_back({{}, {}, sql}); }

// The statement has to answer a single row whose first column is true; otherwise the call that
// sends it throws `refusal`. To the server a refusal is no error, so commands sent behind it may
// have run by then.
void PgLink::queueCheck(const QString& sql, const QVariantList& params, const EngineError& refusal)
{
    queued_.push_back({{}, pgParams(params), sql, refusal});
}

void PgLink::dropQueuedTransaction()
{
    // What was queued before a waiting BEGIN is not the transaction's.
    queued_.erase(queued_.begin() + std::ptrdiff_t(beginQueued_ ? beginAt_ : 0), queued_.end());
    beginQueued_ = false;
}

void PgLink::flushBeforeBegin()
{
    if (!beginQueued_ || beginAt_ == 0)
        return;
    // BEGIN and all behind it are set aside while the rest is sent, then put back with BEGIN at
    // index 0. This happens after an error too, so that the caller still has a transaction to roll
    // back.
    std::vector<Queued> transaction(std::make_move_iterator(queued_.begin() + std::ptrdiff_t(beginAt_)),
                                    std::make_move_iterator(queued_.end()));
    queued_.erase(queued_.begin() + std::ptrdiff_t(beginAt_), queued_.end());
    beginQueued_ = false;
    const auto requeue = [&] {
        queued_ = std::move(transaction);
        beginQueued_ = true;
        beginAt_ = 0;
    };
    try {
        flush();
    } catch (...) {
        requeue();
        throw;
    }
    requeue();
}

void PgLink::flush()
{
    if (!queued_.empty())
        sendQueuedWith(nullptr, {});
}

int PgLink::send(const Queued& q)
{
    const ParamArrays arrays(q.params);
    if (q.name.isEmpty())
        return PQsendQueryParams(conn_, q.sql.toUtf8().constData(), int(q.params.size()), nullptr,
                                 arrays.values.data(), nullptr, nullptr, 0);
    return PQsendQueryPrepared(conn_, q.name.constData(), int(q.params.size()), arrays.values.data(), nullptr,
                               nullptr, 0);
}

PgResult PgLink::sendQueuedWith(const std::function<int()>& sendLast, const QString& lastSql)
{
    // Inside a transaction the commands end with one sync point (one send): an
    // error aborts the transaction and the commands after it. Outside one each
    // gets its own, so that an error ends only its own command, as when the
    // commands go one by one; runs queued together share theirs.
    // Runs queued together before a waiting BEGIN go first, outside the transaction.
    // Answers still unread come first; they were sent outside a transaction.
    const size_t transactionFrom = beginQueued_ ? beginAt_
                                   : unanswered_ == 0 && PQtransactionStatus(conn_) == PQTRANS_INTRANS
                                       ? 0
                                       : SIZE_MAX;
    // The queue is emptied before anything can fail, so a failed batch is not sent again. The
    // local copy must live to the end, because `refusals` points into it and it keeps the targets
    // of `aheads` alive.
    const std::vector<Queued> queued = std::move(queued_);
    queued_.clear();
    beginQueued_ = false;
    if (unanswered_ == 0 && PQenterPipelineMode(conn_) != 1)
        throw errorFromResult(conn_, nullptr, lastSql, spell_);
    std::vector<QString> sqls;
    std::vector<const EngineError*> refusals;
    std::vector<RowsAhead*> aheads;
    std::vector<bool> synced;  // a sync point follows the command
    bool sent = true;
    const size_t commands = queued.size() + (sendLast ? 1 : 0);
    // Decides whether a sync point follows command i and records it for the reading loop. With two
    // runs queued together, then BEGIN, an insert and a last statement, transactionFrom is 2 and
    // commands is 5, so sync points follow commands 1 and 4, counted from 0.
    const auto sync = [&](bool shared) {
        const size_t i = synced.size();
        synced.push_back(i >= transactionFrom ? i + 1 == commands : !shared);
        sent = sent && (!synced.back() || PQpipelineSync(conn_) == 1);
    };
    for (size_t i = 0; i < queued.size(); ++i) {
        const Queued& q = queued[i];
        sent = sent && send(q) == 1;
        sync(q.together && i + 1 < queued.size() && queued[i + 1].together && i + 1 < transactionFrom);
        sqls.push_back(q.sql);
        refusals.push_back(q.refusal ? &*q.refusal : nullptr);
        aheads.push_back(q.ahead.get());
    }
    if (sendLast) {
        sent = sent && sendLast() == 1;
        sync(false);
        sqls.push_back(lastSql);
        refusals.push_back(nullptr);
        aheads.push_back(nullptr);
    }
    // Answers come in the order of sending, so the older ones are taken off first, and an error
    // among them wins over those of this batch.
    std::optional<EngineError> firstError = readUnanswered();
    bool lastTypeChanged = false;  // the first error is the last command's changed result type
    PgResult last;
    if (!sent && !firstError)
        firstError = errorFromResult(conn_, nullptr, lastSql, spell_);
    // Reads on after an error, since the answers must all be taken before pipeline mode can be
    // left.
    for (size_t i = 0; sent && i < sqls.size(); ++i) {
        PgResult result = nextCommandResult(conn_);
        const ExecStatusType s = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        // Commands skipped after a failure arrive as aborted; keeping the first error reports the
        // cause instead of them.
        if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK && s != PGRES_EMPTY_QUERY && !firstError) {
            firstError = errorFromResult(conn_, result.get(), sqls[i], spell_);
            // Set only for the caller's own statement, which can be prepared and run again. The
            // same refusal of a queued command is thrown as a plain error.
            lastTypeChanged = sendLast && i + 1 == sqls.size() && resultTypeChanged(result.get());
        } else if (refusals[i] && !firstError &&
                 !(PQntuples(result.get()) == 1 && PQgetvalue(result.get(), 0, 0)[0] == 't'))
            firstError = *refusals[i];
        else if (aheads[i] && s == PGRES_TUPLES_OK)
            keepRows(result.get(), *aheads[i]);
        if (i + 1 == sqls.size() && sendLast)
            last = std::move(result);
        // Without a sync point here, a further read would take the next command's result.
        if (!synced[i])
            continue;
        const PgResult syncResult(PQgetResult(conn_));
        if (!syncResult || PQresultStatus(syncResult.get()) != PGRES_PIPELINE_SYNC) {
            if (!firstError)
                firstError = errorFromResult(conn_, nullptr, sqls[i], spell_);
            break;
        }
    }
    PQexitPipelineMode(conn_);
    if (lastTypeChanged)
        throw ResultTypeChanged(*firstError);
    if (firstError)
        throw *firstError;
    return last;
}

PgResult PgLink::checked(PGresult* result, const QString& sql)
{
    // Owned from here on, so that the result is freed on a throw too. A null result counts as a
    // failure.
    PgResult owned(result);
    const ExecStatusType s = owned ? PQresultStatus(owned.get()) : PGRES_FATAL_ERROR;
    if (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK || s == PGRES_EMPTY_QUERY)
        return owned;
    if (resultTypeChanged(owned.get()))
        throw ResultTypeChanged(errorFromResult(conn_, owned.get(), sql, spell_));
    throw errorFromResult(conn_, owned.get(), sql, spell_);
}

PgResult PgLink::exec(const QString& sql)
{
    const QByteArray text = sql.toUtf8();
    // A pipeline takes one statement per command.
    if ((queued_.empty() && unanswered_ == 0) || sql.contains(';')) {
        // A semicolon anywhere, even inside a literal, leads here. What is queued or unread goes
        // first, which keeps the order and takes the connection out of pipeline mode for PQexec.
        flush();
        settle();
        return checked(PQexec(conn_, text.constData()), sql);
    }
    return sendQueuedWith(
        [&] { return PQsendQueryParams(conn_, text.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0); }, sql);
}

PgResult PgLink::query(const QString& sql, const QVariantList& values)
{
    const std::vector<PgParam> params = pgParams(values);
    const ParamArrays arrays(params);
    const QByteArray text = sql.toUtf8();
    // Refers to the locals above, which have to stay alive until sendQueuedWith() has called it.
    const auto run = [&] {
        return PQsendQueryParams(conn_, text.constData(), int(params.size()), nullptr, arrays.values.data(), nullptr,
                                 nullptr, 0);
    };
    if (!queued_.empty() || unanswered_ > 0)
        return sendQueuedWith(run, sql);
    return checked(PQexecParams(conn_, text.constData(), int(params.size()), nullptr, arrays.values.data(), nullptr,
                                nullptr, 0),
                   sql);
}

void PgLink::prepare(const QByteArray& name, const QString& sql)
{
    const QByteArray text = sql.toUtf8();
    if (!queued_.empty() || unanswered_ > 0) {
        sendQueuedWith([&] { return PQsendPrepare(conn_, name.constData(), text.constData(), 0, nullptr); }, sql);
        return;
    }
    checked(PQprepare(conn_, name.constData(), text.constData(), 0, nullptr), sql);
}

PgResult PgLink::execPrepared(const QByteArray& name, const std::vector<PgParam>& params, const QString& sqlForErrors)
{
    const ParamArrays arrays(params);
    if (!queued_.empty() || unanswered_ > 0)
        return sendQueuedWith(
            [&] {
                return PQsendQueryPrepared(conn_, name.constData(), int(params.size()), arrays.values.data(),
                                           nullptr, nullptr, 0);
            },
            sqlForErrors);
    return checked(PQexecPrepared(conn_, name.constData(), int(params.size()), arrays.values.data(), nullptr, nullptr, 0),
                   sqlForErrors);
}

// A lost connection, an aborted transaction or a waiting queue skips the freeing, and the
// statement then stays on the server until the session ends.
void PgLink::deallocate(const QByteArray& name)
{
    // A release's answer is read first; an error of it is the connection's,
    // which the next call meets again.
    try {
        settle();
    } catch (const EngineError&) {
        return;
    }
    // Never from a destructor with statements queued: their errors belong to the next call.
    if (PQstatus(conn_) == CONNECTION_OK && !transactionFailed() && queued_.empty())
        PgResult(PQexec(conn_, QByteArray("DEALLOCATE " + name).constData()));
}

}  // namespace vorlix::engine::postgres
