#include "TableSalvage.h"

#include "PageScan.h"
#include "SchemaCache.h"
#include "SqliteCompanyConnection.h"
#include "SqliteDdl.h"

#include <sqlite3.h>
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

    // Runs `read`; a damaged page ends it quietly.
    template <typename F>
    void tolerateDamage(F&& read) {
        try {
            read();
        } catch (const EngineError& e) {
            if (e.code() != TableDamaged)
                throw;
            forgetCachedPages();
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

// Pages that belong to any other table or index, or to the schema, as far as
// their b-trees can be walked: a row found there is not one of this table's.
std::set<qint64> pagesOfOthers(SqliteCompanyConnection& c, CheckedPageReads& checked, const TableDef& def) {
    QStringList names{QStringLiteral("sqlite_schema"), QStringLiteral("sqlite_master")};
    auto objects = c.prepareOwned(QStringLiteral(
        "SELECT name FROM main.sqlite_master WHERE rootpage > 0 AND tbl_name <> ? COLLATE NOCASE"));
    objects->bind(0, def.name);
    checked.tolerateDamage([&] {
        while (objects->step())
            names << objects->column(0).toString();
    });
    std::set<qint64> pages;
    auto owned = c.prepareOwned(QStringLiteral("SELECT pageno FROM dbstat('main') WHERE name = ?"));
    for (const QString& name : names) {
        checked.tolerateDamage([&] {
            owned->reset();
            owned->bind(0, name);
            while (owned->step())
                pages.insert(owned->column(0).toLongLong());
        });
    }
    return pages;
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

// Rows on table leaf pages that no b-tree reaches any more, such as the leaves
// below a damaged root: copied when their records have the table's shape.
void copyOrphanRows(SqliteCompanyConnection& c, CheckedPageReads& checked, const TableDef& def,
                    const QString& target) {
    const char* file = sqlite3_db_filename(c.handle(), "main");
    if (file == nullptr || *file == 0)
        return;
    std::set<qint64> skipped = pagesOfOthers(c, checked, def);
    const PageScan scan(QString::fromUtf8(file));
    skipped.merge(scan.freePages());
    const int columns = recordColumns(def);
    const int rowIdIndex = rowIdIndexOf(def);
    QStringList marks;
    for (int i = 0; i < columns; ++i)
        marks << QStringLiteral("?");
    auto insert = c.prepareOwned(
        QStringLiteral("INSERT OR IGNORE INTO %1 VALUES (%2)").arg(target, marks.join(QStringLiteral(", "))));
    for (qint64 page = 2; page <= scan.pageCount(); ++page) {
        if (skipped.count(page))
            continue;
        for (ScannedRow& row : scan.leafRows(page)) {
            if (!fitsTable(def, row))
                continue;
            for (int i = 0; i < columns; ++i)
                insert->bind(i, i == rowIdIndex ? QVariant(row.rowId) : row.values[i]);
            insert->step();
            insert->reset();
        }
    }
}

}  // namespace

void salvageRows(SqliteCompanyConnection& c, const TableDef& def, const QString& into) {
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
    copyOrphanRows(c, checked, def, target);
}

}  // namespace vorlix::engine::sqlite
