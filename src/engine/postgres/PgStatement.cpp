/*
 * Carries a prepared statement through binding, running and reading row by row. The first step()
 * after construction or reset() runs it and holds the result, and later steps only move `row_`
 * through that. runWithNext() and runAhead() hand the run to the link's queue instead, so its
 * errors come out of a later call. When the server refuses a run over changed result types, a run
 * made by step() is repeated under a new name if the transaction allows it.
 */
#include "PgStatement.h"

#include "PgPlaceholders.h"
#include "PgValues.h"

namespace vorlix::engine::postgres {

namespace {

constexpr char kRetrySavepoint[] = "vorlix_retry";

}  // namespace

PgStatement::PgStatement(const std::shared_ptr<PgSession>& session, const QString& sql)
    : session_(session), sql_(sql), checkedRemakes_(session->catalog.remakes())
{
    const NumberedSql numbered = numberPlaceholders(sql);
    numbered_ = numbered.text;
    params_.resize(numbered.parameterCount);
    // The counter belongs to the session, so statements of one connection never share a name: the
    // first is "vs1", and preparing again takes the next number.
    name_ = "vs" + QByteArray::number(++session->statementsMade);
    session->link.prepare(name_, numbered_);
}

PgStatement::~PgStatement()
{
    if (const auto s = session_.lock())
        s->link.deallocate(name_);
}

// The local shared_ptr ends with this call, so the reference is good only while another owner
// keeps the session alive. Don't store it.
PgSession& PgStatement::session() const
{
    const auto s = session_.lock();
    if (!s)
        throw EngineError(ConnectionFailed, QStringLiteral("The connection to the server is closed"));
    return *s;
}

void PgStatement::bind(int index, const QVariant& value)
{
    // Indexes count from 0 while the placeholders count from $1: index 0 fills $1. Bound values
    // survive reset(), so a rerun needs only the changed ones bound.
    if (index < 0 || index >= int(params_.size()))
        throw EngineError(SqlError, QStringLiteral("Parameter %1 out of range in: %2").arg(index).arg(sql_));
    params_[index] = toPgParam(value);
}

void PgStatement::run()
{
    result_ = runOrPrepareAgain();
    // The count arrives as text, and is empty for commands that have none, which reads as 0.
    rowsAffected_ = QByteArray(PQcmdTuples(result_.get())).toLongLong();
    ran_ = true;
    row_ = -1;
}

PgResult PgStatement::runOrPrepareAgain()
{
    PgSession& s = session();
    if (prepareBeforeRun_)
        prepareAgain();
    // A refusal inside a transaction aborts it. Where this session may have
    // made a table again with other columns since the statement last ran, a
    // savepoint before the run lets the transaction go on; elsewhere only
    // another session can have, and then the refusal ends the transaction.
    const bool guarded = s.link.inTransaction() && checkedRemakes_ != s.catalog.remakes();
    // Queued rather than executed, so the savepoint travels in the same round trip as the run it
    // protects.
    if (guarded)
        s.link.queueCommand(QStringLiteral("SAVEPOINT ") + kRetrySavepoint);
    PgResult result;
    try {
        result = s.link.execPrepared(name_, params_, sql_);
    } catch (const ResultTypeChanged&) {
        if (s.link.inTransaction() && !guarded) {
            prepareBeforeRun_ = true;  // the transaction's owner rolls it back first
            throw;
        }
        // Must come before preparing again: an aborted transaction accepts no other work until it
        // is rolled back, here only as far as the savepoint.
        if (guarded)
            s.link.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kRetrySavepoint);
        prepareAgain();
        // Tried once more only; a second refusal leaves this handler as an exception.
        result = s.link.execPrepared(name_, params_, sql_);
    }
    // Rolling back to a savepoint keeps it, so there is one to release whether or not the run was
    // repeated.
    if (guarded)
        s.link.queueCommand(QStringLiteral("RELEASE SAVEPOINT ") + kRetrySavepoint);
    checkedRemakes_ = s.catalog.remakes();
    return result;
}

// Under a new name; the old one is freed with the next statement sent. When
// the server refuses (a table gone), the statement stays as it was and is
// prepared again at its next run.
void PgStatement::prepareAgain()
{
    PgSession& s = session();
    prepareBeforeRun_ = true;
    const QByteArray fresh = "vs" + QByteArray::number(++s.statementsMade);
    s.link.prepare(fresh, numbered_);
    // Built while `name_` still holds the old name, and only after the new one was prepared, so a
    // failure above leaves the old statement in place.
    s.link.queueCommand(QString::fromLatin1("DEALLOCATE " + name_));
    name_ = fresh;
    // It described the old columns; metadata() asks again when needed.
    description_.reset();
    prepareBeforeRun_ = false;
    checkedRemakes_ = s.catalog.remakes();
}

bool PgStatement::step()
{
    if (!ran_)
        run();
    // Stops one past the last row: with two rows `row_` goes -1, 0, 1, 2 and stays at 2, so
    // further calls keep answering false without running again.
    if (row_ < PQntuples(result_.get()))
        ++row_;
    return row_ < PQntuples(result_.get());
}

// There is no second attempt here if the result type changed, since the refusal appears only when
// the queue is sent. -1 marks the affected count as unknown.
void PgStatement::runWithNext(bool together)
{
    if (prepareBeforeRun_)
        prepareAgain();
    session().link.queuePrepared(name_, params_, sql_, nullptr, together);
    reset();
    rowsAffected_ = -1;
}

std::shared_ptr<const RowsAhead> PgStatement::runAhead()
{
    if (prepareBeforeRun_)
        prepareAgain();
    // Shared between the link's queue and the caller; it holds the rows only once the queued run
    // has been answered.
    auto ahead = std::make_shared<RowsAhead>();
    session().link.queuePrepared(name_, params_, sql_, ahead, true);
    reset();
    rowsAffected_ = -1;
    return ahead;
}

const PGresult* PgStatement::metadata() const
{
    if (result_)
        return result_.get();
    if (!description_) {
        PgLink& link = session().link;
        // Queued statements go first, so the description reflects their effects.
        link.flush();
        description_.reset(PQdescribePrepared(link.handle(), name_.constData()));
        if (!description_ || PQresultStatus(description_.get()) != PGRES_COMMAND_OK) {
            // Moving it out leaves `description_` empty, so a failure is not cached and the next
            // call asks the server again.
            const PgResult failed = std::move(description_);
            throw errorFromResult(link.handle(), failed.get(), sql_, {});
        }
    }
    return description_.get();
}

int PgStatement::columnCount() const { return PQnfields(metadata()); }

QString PgStatement::columnName(int i) const
{
    const QString name = QString::fromUtf8(PQfname(metadata(), i));
    const std::optional<FieldDef> def = columnDef(i);
    // The catalogue's spelling is used only when the names differ in case alone; a column renamed
    // with AS keeps its alias.
    return def && def->name.compare(name, Qt::CaseInsensitive) == 0 ? def->name : name;
}

std::optional<FieldDef> PgStatement::columnDef(int i) const
{
    const PGresult* meta = metadata();
    const Oid table = PQftable(meta, i);
    const int attribute = PQftablecol(meta, i);
    // Computed columns have no table, and system columns have no positive number.
    if (table == InvalidOid || attribute <= 0)
        return std::nullopt;
    return session().catalog.columnOfOid(table, attribute);
}

std::optional<FieldType> PgStatement::declaredType(int i) const
{
    return pgColumnType(metadata(), i);
}

QVariant PgStatement::column(int i) const
{
    // Reads only from a run's result, as a description has no rows. Before the first step, past
    // the end or outside the columns, the answer is an invalid QVariant, the same as for Null.
    if (!result_ || row_ < 0 || row_ >= PQntuples(result_.get()) || i < 0 || i >= PQnfields(result_.get()))
        return {};
    return fromPgValue(result_.get(), row_, i);
}

// Parameters, description and affected count stay, so the count can still be read afterwards.
void PgStatement::reset()
{
    result_.reset();
    ran_ = false;
    row_ = -1;
}

qint64 PgStatement::rowsAffected() const { return rowsAffected_; }

}  // namespace vorlix::engine::postgres
