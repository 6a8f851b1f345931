#include "TableSalvage.h"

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
}

}  // namespace vorlix::engine::sqlite
