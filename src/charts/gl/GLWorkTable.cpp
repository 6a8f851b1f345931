/*
 * Keeps a single work table that is refilled before a chart reads it. One table definition
 * supplies the column list for creating, inserting and selecting, so the three can't drift apart.
 */
#include "charts/gl/GLWorkTable.h"

#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/TableDef.h"

namespace vorlix::charts {

namespace {

const char* const kName = "\\Memory\\GLActBud";

engine::TableDef workTableDef(GLWorkColumns kind) {
    engine::TableDef def;
    def.name = kName;
    def.str("ActualBudget", 1).add("GLYear", engine::FieldType::Smallint);
    if (kind == GLWorkColumns::WithOpeningBalance)
        def.add("OpeningBal", engine::FieldType::Currency);
    for (int n = 1; n <= 12; ++n)
        def.add(QString("Amount%1").arg(n), engine::FieldType::Currency);
    return def;
}

QString columns(const engine::TableDef& def) {
    QStringList names;
    for (const engine::FieldDef& field : def.fields)
        names << field.name;
    return names.join(", ");
}

QString quotedName() {
    return QString("\"%1\"").arg(kName);
}

}  // namespace

void fillGLWorkTable(engine::Database& db, const QStringList& select, GLWorkColumns kind) {
    const engine::TableDef def = workTableDef(kind);
    engine::Query query(db);
    const auto existing = db.tableDef(kName);
    // The two kinds differ by OpeningBal, so a change of kind between charts fails this test and
    // the table is dropped and made again.
    if (existing && existing->fields == def.fields) {
        query.sql = {"DELETE FROM " + quotedName()};
        query.execSql();
    } else {
        if (existing)
            db.dropTable(kName);
        db.createTable(def);
    }
    // Values are matched to the columns by position, not by the names in the select.
    query.sql = QStringList{QString("INSERT INTO %1 (%2)").arg(quotedName(), columns(def))} + select;
    query.execSql();
}

// Needs a table last filled with WithOpeningBalance; after Amounts there is no OpeningBal to
// select.
QStringList glWorkTableRows() {
    return {QString("SELECT %1").arg(columns(workTableDef(GLWorkColumns::WithOpeningBalance))),
            "FROM " + quotedName(), "ORDER BY GLYear"};
}

}  // namespace vorlix::charts
