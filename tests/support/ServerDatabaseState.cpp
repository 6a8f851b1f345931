#include "ServerDatabaseState.h"

#include "ServerAdmin.h"

#include <unistd.h>
#include <QStringList>
#include <utility>
#include <vector>

namespace vorlix::test {

namespace {

// The objects a test can make, change or drop, each a line of text; temporary
// objects go with their sessions and are left out.
const char* const kObjectsDigest = R"(
WITH spaces AS (
    SELECT oid, nspname FROM pg_namespace
    WHERE nspname NOT IN ('pg_catalog', 'information_schema') AND nspname !~ '^pg_(toast|temp_|toast_temp_)')
SELECT md5(coalesce(string_agg(line, E'\n' ORDER BY line), '')) FROM (
    SELECT format('schema %s %s %s', n.nspname, n.nspowner::regrole, n.nspacl) FROM pg_namespace n
        JOIN spaces s ON s.oid = n.oid
    UNION ALL SELECT format('relation %s %s %s %s', s.nspname, c.relname, c.relkind, c.relpersistence)
        FROM pg_class c JOIN spaces s ON s.oid = c.relnamespace
    UNION ALL SELECT format('column %s %s %s %s %s %s', c.oid::regclass, a.attnum, a.attname,
                            format_type(a.atttypid, a.atttypmod), a.attnotnull, a.attcollation)
        FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN spaces s ON s.oid = c.relnamespace
        WHERE a.attnum > 0 AND NOT a.attisdropped
    UNION ALL SELECT format('default %s %s %s', d.adrelid::regclass, d.adnum, pg_get_expr(d.adbin, d.adrelid))
        FROM pg_attrdef d JOIN pg_class c ON c.oid = d.adrelid JOIN spaces s ON s.oid = c.relnamespace
    UNION ALL SELECT format('index %s', pg_get_indexdef(i.indexrelid))
        FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid JOIN spaces s ON s.oid = c.relnamespace
    UNION ALL SELECT format('constraint %s %s %s', k.conrelid::regclass, k.conname, pg_get_constraintdef(k.oid))
        FROM pg_constraint k JOIN spaces s ON s.oid = k.connamespace
    UNION ALL SELECT format('view %s %s', c.oid::regclass, pg_get_viewdef(c.oid))
        FROM pg_class c JOIN spaces s ON s.oid = c.relnamespace WHERE c.relkind IN ('v', 'm')
    UNION ALL SELECT format('function %s %s', p.oid::regprocedure, md5(p.prosrc))
        FROM pg_proc p JOIN spaces s ON s.oid = p.pronamespace
    UNION ALL SELECT format('trigger %s %s', t.tgrelid::regclass, pg_get_triggerdef(t.oid))
        FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid JOIN spaces s ON s.oid = c.relnamespace
        WHERE NOT t.tgisinternal
    UNION ALL SELECT format('type %s %s %s', s.nspname, t.typname, t.typtype)
        FROM pg_type t JOIN spaces s ON s.oid = t.typnamespace
    UNION ALL SELECT format('collation %s %s %s %s', s.nspname, k.collname, k.colliculocale, k.collisdeterministic)
        FROM pg_collation k JOIN spaces s ON s.oid = k.collnamespace
    UNION ALL SELECT format('setting %s', r.setconfig) FROM pg_db_role_setting r
        JOIN pg_database d ON d.oid = r.setdatabase WHERE d.datname = current_database()
    UNION ALL SELECT format('large object %s', l.oid) FROM pg_largeobject_metadata l
    UNION ALL SELECT format('extension %s %s', e.extname, e.extversion) FROM pg_extension e
) lines(line))";

// Each table, and whether its file holds a page (a table that never had a row
// holds none, one emptied by TRUNCATE neither); each sequence, and its last
// value ("-" when never read). One row each: kind ('S' for a sequence), name, value.
const char* const kRelations = R"(
SELECT c.relkind, format('%I.%I', n.nspname, c.relname),
       CASE c.relkind WHEN 'S' THEN coalesce(pg_sequence_last_value(c.oid)::text, '-')
                      ELSE (pg_relation_size(c.oid) > 0)::text END
FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
WHERE c.relkind IN ('r', 'p', 'S') AND n.nspname NOT IN ('pg_catalog', 'information_schema')
  AND n.nspname !~ '^pg_(toast|temp_|toast_temp_)')";

struct Relations {
    std::vector<QStringList> tables;  // name, "true" when its file holds a page
    std::map<QString, QString> sequences;
};

Relations readRelations(ServerSession& session) {
    Relations relations;
    for (const QStringList& row : session.rows(kRelations)) {
        if (row[0] == "S")
            relations.sequences[row[1]] = row[2];
        else
            relations.tables.push_back({row[1], row[2]});
    }
    return relations;
}

// A mark of the catalogues behind the objects digest, cheap to read where the
// digest is not: how many rows the server counted written into each (made,
// changed or deleted). An object made, changed or dropped moves it; rows of
// tables do not. A session's counts reach the server when it ends, before it
// leaves the list of sessions, and at the end of a transaction that asks
// (pg_stat_force_next_flush).
QString catalogMarkQuery() {
    static const char* const catalogs[] = {"pg_namespace",       "pg_class",
                                           "pg_attribute",       "pg_attrdef",
                                           "pg_index",           "pg_constraint",
                                           "pg_rewrite",         "pg_proc",
                                           "pg_trigger",         "pg_type",
                                           "pg_collation",       "pg_extension",
                                           "pg_db_role_setting", "pg_largeobject_metadata"};
    QStringList counts;
    for (const char* catalog : catalogs)
        counts << QString(
                      "pg_stat_get_tuples_inserted('%1'::regclass) || '/' || "
                      "pg_stat_get_tuples_updated('%1'::regclass) || '/' || "
                      "pg_stat_get_tuples_deleted('%1'::regclass)")
                      .arg(catalog);
    return "SELECT concat_ws(' ', " + counts.join(", ") + ")";
}

QString readCatalogMark(ServerSession& session) {
    return session.rows(catalogMarkQuery()).at(0).at(0);
}

// Another client session on the database. Asked in a statement of its own,
// before the mark: a session no longer listed has left its counts.
const char* const kOthersConnected = R"(
SELECT 1 FROM pg_stat_get_activity(NULL) a
WHERE a.datid = (SELECT oid FROM pg_database WHERE datname = current_database())
  AND a.pid <> pg_backend_pid() AND a.backend_type = 'client backend')";

// One query giving, for each table that has rows, a digest of them.
QString tableRowsQuery(const std::vector<QStringList>& tables) {
    QStringList parts;
    for (const QStringList& table : tables)
        parts << QString("SELECT %1, md5(string_agg(t::text, E'\\n' ORDER BY t::text)) FROM %2 t HAVING count(*) > 0")
                     .arg("'" + QString(table[0]).replace("'", "''") + "'", table[0]);
    return parts.join("\nUNION ALL ");
}

// A session the case closed may still be ending: its server process leaves the
// list of sessions within moments. One still listed after half a second is open.
bool aloneOnDatabase(ServerSession& session) {
    for (int tries = 0; tries < 100; ++tries) {
        if (session.rows(kOthersConnected).empty())
            return true;
        usleep(5'000);
    }
    return false;
}

// Runs `statements` in one transaction. Emptying a table, restarting a
// sequence or dropping a table writes catalogue rows: their counts are handed
// over at the commit, so that the mark read after holds them.
void runFlushingCounts(ServerSession& session, const QStringList& statements) {
    session.run("BEGIN; " + statements.join("; ") + "; SELECT pg_stat_force_next_flush(); COMMIT");
}

// Drops the tables and sequences that `copied` does not hold, with what
// depends on them; true when there were any.
bool dropMadeRelations(ServerSession& session, const Relations& relations,
                       const ServerDatabaseState& copied) {
    QStringList tables, sequences;
    for (const QStringList& table : relations.tables)
        if (!copied.tables.count(table[0]))
            tables << table[0];
    for (const auto& [sequence, value] : relations.sequences)
        if (!copied.sequences.count(sequence))
            sequences << sequence;
    if (tables.isEmpty() && sequences.isEmpty())
        return false;
    // A sequence a made table's column owns goes with the table.
    QStringList statements{"SET LOCAL client_min_messages = warning"};
    if (!tables.isEmpty())
        statements << "DROP TABLE " + tables.join(", ") + " CASCADE";
    if (!sequences.isEmpty())
        statements << "DROP SEQUENCE IF EXISTS " + sequences.join(", ") + " CASCADE";
    runFlushingCounts(session, statements);
    return true;
}

std::map<QString, QString> asMap(const std::vector<QStringList>& rows) {
    std::map<QString, QString> map;
    for (const QStringList& row : rows)
        map[row[0]] = row[1];
    return map;
}

}  // namespace

ServerDatabaseState ServerDatabaseState::read(ServerSession& session) {
    ServerDatabaseState state;
    state.objects = session.rows(kObjectsDigest).at(0).at(0);
    state.catalogMark = readCatalogMark(session);
    Relations relations = readRelations(session);
    for (const QStringList& table : relations.tables)
        state.tables.insert(table[0]);
    if (!relations.tables.empty())
        state.tableRows = asMap(session.rows(tableRowsQuery(relations.tables)));
    state.sequences = std::move(relations.sequences);
    return state;
}

QString ServerDatabaseState::toText() const {
    QStringList lines{"objects " + objects, "mark " + QString(catalogMark).replace(' ', ',')};
    for (const QString& table : tables)
        lines << "table " + table;
    for (const auto& [table, digest] : tableRows)
        lines << "rows " + table + " " + digest;
    for (const auto& [sequence, value] : sequences)
        lines << "sequence " + sequence + " " + value;
    return lines.join('\n') + '\n';
}

ServerDatabaseState ServerDatabaseState::fromText(const QString& text) {
    ServerDatabaseState state;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        const QStringList words = line.split(' ');
        if (words[0] == "objects")
            state.objects = words.value(1);
        else if (words[0] == "mark")
            state.catalogMark = words.value(1).replace(',', ' ');
        else if (words[0] == "table")
            state.tables.insert(words.value(1));
        else if (words[0] == "rows")
            state.tableRows[words.value(1)] = words.value(2);
        else if (words[0] == "sequence")
            state.sequences[words.value(1)] = words.value(2);
    }
    return state;
}

bool restoreServerDatabase(ServerSession& session, ServerDatabaseState& copied) {
    if (!aloneOnDatabase(session))
        return false;
    const QString mark = readCatalogMark(session);
    Relations relations = readRelations(session);
    bool wrote = false;
    // The full digest only when the mark moved: most cases make no object. The
    // tables and sequences a case made go first; anything else it made, changed
    // or dropped still shows in the digest.
    if (mark != copied.catalogMark) {
        if (dropMadeRelations(session, relations, copied)) {
            wrote = true;
            relations = readRelations(session);
        }
        if (session.rows(kObjectsDigest).at(0).at(0) != copied.objects)
            return false;
    }
    // The tables that had rows are compared row by row; any other that was
    // ever written is emptied.
    std::vector<QStringList> compared;
    QStringList filled;
    for (const QStringList& table : relations.tables) {
        if (copied.tableRows.count(table[0]))
            compared.push_back(table);
        else if (table[1] == "true")
            filled << table[0];
    }
    if (compared.size() != copied.tableRows.size() ||
        (!compared.empty() && asMap(session.rows(tableRowsQuery(compared))) != copied.tableRows))
        return false;  // a row changed, or a table that had rows lost them
    QStringList statements;
    if (!filled.isEmpty())
        statements << "TRUNCATE " + filled.join(", ");
    for (const auto& [sequence, value] : relations.sequences) {
        const auto before = copied.sequences.find(sequence);
        if (before == copied.sequences.end())
            return false;
        if (value == before->second)
            continue;
        const QString quoted = "'" + QString(sequence).replace("'", "''") + "'";
        statements << (before->second == "-" ? QString("ALTER SEQUENCE %1 RESTART").arg(sequence)
                                             : QString("SELECT setval(%1, %2)").arg(quoted, before->second));
    }
    if (!statements.isEmpty()) {
        runFlushingCounts(session, statements);
        wrote = true;
    }
    copied.catalogMark = wrote ? readCatalogMark(session) : mark;
    return true;
}

}  // namespace vorlix::test
