#include "TableSalvage.h"

#include "PageScan.h"
#include "SchemaCache.h"
#include "SqliteCompanyConnection.h"
#include "SqliteDdl.h"

#include <sqlite3.h>
#include <algorithm>
#include <set>
#include <vector>

namespace vorlix::engine::sqlite {

namespace {

// Makes SQLite check the cells of every page as it loads it, so that a damaged
// page is refused instead of read as garbage. A page that failed the check
// stays cached as if it had passed, so the cache is emptied at the start and
// after every refusal.
class CheckedPageReads {
  public:
    explicit CheckedPageReads(SqliteCompanyConnection& c) : c_(c) {
        c_.run(QStringLiteral("PRAGMA cell_size_check = ON"));
        forgetCachedPages();
    }
    ~CheckedPageReads() {
        try {
            c_.run(QStringLiteral("PRAGMA cell_size_check = OFF"));
        } catch (...) {
            // The checks only stay on: reads remain correct.
        }
    }
    CheckedPageReads(const CheckedPageReads&) = delete;
    CheckedPageReads& operator=(const CheckedPageReads&) = delete;

    // Runs `read`; a damaged page ends it quietly. True when it ran to its end.
    template <typename F>
    bool tolerateDamage(F&& read) {
        try {
            read();
            return true;
        } catch (const EngineError& e) {
            if (e.code() != TableDamaged)
                throw;
            forgetCachedPages();
            return false;
        }
    }

  private:
    // Outside a transaction no page is in use; the memory database keeps its pages.
    void forgetCachedPages() { sqlite3_db_release_memory(c_.handle()); }

    SqliteCompanyConnection& c_;
};

std::vector<qint64> readableRowIds(SqliteCompanyConnection& c, CheckedPageReads& checked,
                                   const TableDef& def) {
    std::set<qint64> ids;
    for (const char* direction : {"ASC", "DESC"}) {
        auto scan = c.prepareOwned(QStringLiteral("SELECT %1 FROM main.%2 ORDER BY %1 %3")
                                       .arg(quoteName(rowIdColumnOf(def)), quoteName(def.name), direction));
        checked.tolerateDamage([&] {
            while (scan->step())
                ids.insert(scan->column(0).toLongLong());
        });
    }
    return {ids.begin(), ids.end()};
}

// What the b-trees of the other tables and indexes, and of the schema, tell
// as far as they can be walked: the pages they own, whose rows are not this
// table's, and the tables whose walk met damage, whose lost leaves may lie
// among the pages no b-tree reaches any more.
struct OtherTrees {
    std::set<qint64> pages;
    QStringList damagedTables;
};

OtherTrees walkOtherTrees(SqliteCompanyConnection& c, CheckedPageReads& checked, const TableDef& def) {
    struct Tree {
        QString name;
        bool table = false;
    };
    std::vector<Tree> trees{{QStringLiteral("sqlite_schema")}, {QStringLiteral("sqlite_master")}};
    auto objects =
        c.prepareOwned(QStringLiteral("SELECT name, type = 'table' FROM main.sqlite_master WHERE rootpage > "
                                      "0 AND tbl_name <> ? COLLATE NOCASE"));
    objects->bind(0, def.name);
    checked.tolerateDamage([&] {
        while (objects->step())
            trees.push_back({objects->column(0).toString(), objects->column(1).toBool()});
    });
    OtherTrees others;
    auto owned = c.prepareOwned(QStringLiteral("SELECT pageno FROM dbstat('main') WHERE name = ?"));
    for (const Tree& tree : trees) {
        const bool whole = checked.tolerateDamage([&] {
            owned->reset();
            owned->bind(0, tree.name);
            while (owned->step())
                others.pages.insert(owned->column(0).toLongLong());
        });
        if (!whole && tree.table)
            others.damagedTables << tree.name;
    }
    return others;
}

// The record column that stands for the row id: the AutoInc field, else the trailing "_rid".
int rowIdIndexOf(const TableDef& def) {
    for (int i = 0; i < int(def.fields.size()); ++i)
        if (def.fields[i].type == FieldType::AutoInc)
            return i;
    return int(def.fields.size());
}

int recordColumns(const TableDef& def) {
    return int(def.fields.size()) + (rowIdIndexOf(def) == int(def.fields.size()) ? 1 : 0);
}

// Whether a record has the table's columns: their number, and a storage class
// each column's type can hold (REAL columns keep whole numbers as integers).
bool fitsTable(const TableDef& def, const ScannedRow& row) {
    const int rowIdIndex = rowIdIndexOf(def);
    const int columns = recordColumns(def);
    if (row.values.size() != columns)
        return false;
    for (int i = 0; i < columns; ++i) {
        const QVariant& v = row.values[i];
        if (i == rowIdIndex) {
            if (!v.isNull())
                return false;
            continue;
        }
        if (v.isNull())
            continue;
        const int stored = v.typeId();
        switch (def.fields[i].type) {
            case FieldType::String:
            case FieldType::Memo:
            case FieldType::Date:
                if (stored != QMetaType::QString)
                    return false;
                break;
            case FieldType::Smallint:
            case FieldType::Integer:
            case FieldType::Boolean:
                if (stored != QMetaType::LongLong)
                    return false;
                break;
            case FieldType::Float:
            case FieldType::Currency:
                if (stored != QMetaType::LongLong && stored != QMetaType::Double)
                    return false;
                break;
            case FieldType::Graphic:
                if (stored != QMetaType::QByteArray)
                    return false;
                break;
            case FieldType::AutoInc:
                return false;
        }
    }
    return true;
}

bool pageFitsTable(const TableDef& def, const std::vector<ScannedRow>& rows) {
    return std::all_of(rows.begin(), rows.end(), [&](const ScannedRow& row) { return fitsTable(def, row); });
}

// The other damaged tables: those named by the caller, whose pages may still
// be in the file though their b-trees are gone or rebuilt, and those whose
// b-tree walk met damage.
std::vector<TableDef> damagedRivals(SqliteCompanyConnection& c, const TableDef& def, QStringList damaged) {
    damaged.removeDuplicates();
    std::vector<TableDef> rivals;
    for (const QString& name : damaged)
        if (name.compare(def.name, Qt::CaseInsensitive) != 0)
            if (std::optional<TableDef> rival = c.tableDef(name))
                rivals.push_back(std::move(*rival));
    return rivals;
}

// Rows on table leaf pages that no b-tree reaches any more, such as the leaves
// below a damaged root: a page is copied when its records have the table's
// shape and no other damaged table's, for a leaf that another damaged table
// of the same shape may have lost cannot be told from one of this table's.
void copyOrphanRows(SqliteCompanyConnection& c, CheckedPageReads& checked, const TableDef& def,
                    const QString& target, const QStringList& otherDamaged) {
    const char* file = sqlite3_db_filename(c.handle(), "main");
    if (file == nullptr || *file == 0)
        return;
    OtherTrees others = walkOtherTrees(c, checked, def);
    const std::vector<TableDef> rivals = damagedRivals(c, def, otherDamaged + others.damagedTables);
    const PageScan scan(QString::fromUtf8(file));
    others.pages.merge(scan.freePages());
    const int columns = recordColumns(def);
    const int rowIdIndex = rowIdIndexOf(def);
    QStringList marks;
    for (int i = 0; i < columns; ++i)
        marks << QStringLiteral("?");
    auto insert = c.prepareOwned(
        QStringLiteral("INSERT OR IGNORE INTO %1 VALUES (%2)").arg(target, marks.join(QStringLiteral(", "))));
    for (qint64 page = 2; page <= scan.pageCount(); ++page) {
        if (others.pages.count(page))
            continue;
        const std::vector<ScannedRow> rows = scan.leafRows(page);
        if (rows.empty() || !pageFitsTable(def, rows) ||
            std::any_of(rivals.begin(), rivals.end(),
                        [&](const TableDef& rival) { return pageFitsTable(rival, rows); }))
            continue;
        for (const ScannedRow& row : rows) {
            for (int i = 0; i < columns; ++i)
                insert->bind(i, i == rowIdIndex ? QVariant(row.rowId) : row.values[i]);
            insert->step();
            insert->reset();
        }
    }
}

}  // namespace

void salvageRows(SqliteCompanyConnection& c, const TableDef& def, const QString& into,
                 const QStringList& otherDamaged) {
    CheckedPageReads checked(c);
    const QString target = QStringLiteral("%1.%2").arg(kMemorySchema, quoteName(into));
    c.run(QStringLiteral("DROP TABLE IF EXISTS %1").arg(target));
    c.run(createTableStatements(def, QString::fromLatin1(kMemorySchema), into).first());
    auto copy = c.prepareOwned(QStringLiteral("INSERT OR IGNORE INTO %1 SELECT * FROM main.%2 WHERE %3 = ?")
                                   .arg(target, quoteName(def.name), quoteName(rowIdColumnOf(def))));
    for (const qint64 id : readableRowIds(c, checked, def)) {
        checked.tolerateDamage([&] {
            copy->bind(0, id);
            copy->step();
        });
    }
    copyOrphanRows(c, checked, def, target, otherDamaged);
}

}  // namespace vorlix::engine::sqlite
