/*
 * Reads the SQLSTATE of a failed result and picks the engine code for it. errorFromResult() tests
 * the connection first, then one state after another, with SqlError for whatever is left;
 * isSchemaStatement() settles the one case that depends on the statement's text.
 */
#include "PgErrors.h"

#include "platform/Gettext.h"

#include <QRegularExpression>

namespace vorlix::engine::postgres {

namespace {

// Gives an empty string for a null result or an absent field, so the comparisons below need no
// null checks.
QString field(const PGresult* r, int code) { return r ? QString::fromUtf8(PQresultErrorField(r, code)) : QString(); }

bool isSchemaStatement(const QString& sql)
{
    // Only the first word counts: DROP TABLE matches, SELECT ... FOR UPDATE does not.
    static const QRegularExpression ddl(
        R"(^\s*(DROP|ALTER|TRUNCATE|REINDEX|VACUUM|CREATE|LOCK)\b)", QRegularExpression::CaseInsensitiveOption);
    return ddl.match(sql).hasMatch();
}

}  // namespace

bool resultTypeChanged(const PGresult* result)
{
    // The message may be translated on the server; the code and the function raising it are not.
    return field(result, PG_DIAG_SQLSTATE) == QLatin1String("0A000") &&
           field(result, PG_DIAG_SOURCE_FUNCTION) == QLatin1String("RevalidateCachedQuery");
}

EngineError errorFromResult(PGconn* conn, const PGresult* result, const QString& sql, const FieldSpelling& spell)
{
    const QString state = field(result, PG_DIAG_SQLSTATE);
    QString message = field(result, PG_DIAG_MESSAGE_PRIMARY);
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();

    // Comes first because a lost connection may leave no result and so no SQLSTATE to compare.
    if (PQstatus(conn) == CONNECTION_BAD || state.startsWith("08"))
        return EngineError(ConnectionFailed, message);
    if (state == "23505")
        return EngineError(KeyViolation, QStringLiteral("Key violation: %1").arg(message));
    if (state == "23502") {
        const QString table = field(result, PG_DIAG_TABLE_NAME);
        const QString column = field(result, PG_DIAG_COLUMN_NAME);
        // Without a `spell` function the server's own spelling is used.
        const QString name = spell ? spell(table, column) : column;
        return EngineError(RequiredField, _("Field '%1' must have a value").arg(name));
    }
    if (state == "55P03" || state == "40P01")
        return isSchemaStatement(sql) ? EngineError(TableInUse, message) : EngineError(RecordLocked, message);
    if (state == "42P01")
        return EngineError(TableNotFound, message);
    if (state == "XX001" || state == "XX002")
        return EngineError(TableDamaged, message);
    return EngineError(SqlError, message);
}

}  // namespace vorlix::engine::postgres
