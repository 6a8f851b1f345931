// The large table shared by the read benchmarks: a company with one table of
// 1,000,000 rows (100,000 with --quick), filled once by raw SQLite inserts, and
// the raw insert loop that the append benchmark measures against.
#pragma once

#include "BenchSupport.h"
#include "RawSqlite.h"

#include "engine/Database.h"
#include "engine/Session.h"

#include <QTemporaryDir>
#include <sqlite3.h>

#include <string>

namespace vorlix::bench {

using namespace vorlix::engine;

inline int bigRows() { return vorlix::bench::quick() ? 100'000 : 1'000'000; }

inline TableDef benchTable(const QString& name) {
    TableDef def;
    def.name = name;
    def.add("ID", FieldType::Integer, true)
        .add("GroupNo", FieldType::Integer)
        .str("Name", 30)
        .add("Amount", FieldType::Currency)
        .add("TransDate", FieldType::Date)
        .add("Qty", FieldType::Float)
        .primary({"ID"})
        .idx("GroupNameDESC", {"GroupNo", "Name"}, false, false, {true, true});
    return def;
}

// The same row, whatever writes it.
struct RowValues {
    int id, group;
    std::string name;
    double amount, qty;
    std::string date;
};
inline RowValues rowValues(int i) {
    return {i, i % 997, "Name " + std::to_string(i), (i % 10000) / 100.0, i * 0.5, "2024-03-15"};
}

inline void rawInsert(sqlite3* db, const char* table, int count) {
    execSqlite(db, "BEGIN");
    sqlite3_stmt* st = nullptr;
    const std::string sql = std::string("INSERT INTO ") + table +
                            " (ID, GroupNo, Name, Amount, TransDate, Qty) VALUES (?,?,?,?,?,?)";
    checkSqlite(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), db);
    for (int i = 1; i <= count; ++i) {
        const RowValues v = rowValues(i);
        sqlite3_bind_int(st, 1, v.id);
        sqlite3_bind_int(st, 2, v.group);
        sqlite3_bind_text(st, 3, v.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 4, v.amount);
        sqlite3_bind_text(st, 5, v.date.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 6, v.qty);
        checkSqlite(sqlite3_step(st), db);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    execSqlite(db, "COMMIT");
}

// One large company shared by the read benchmarks, filled once by raw inserts.
struct BigCompany {
    QTemporaryDir dir;
    Session session;
    Database db{session};
    sqlite3* raw = nullptr;

    BigCompany() {
        db.setDirectory(dir.path());
        db.open();
        db.createTable(benchTable("Big"));
        sqlite3_open((dir.path() + "/" + Database::kFileName).toUtf8().constData(), &raw);
        sqlite3_busy_timeout(raw, 10000);
        fillWithLargeCache(raw, [this] { rawInsert(raw, "Big", bigRows()); });
    }
    ~BigCompany() { sqlite3_close(raw); }
};

inline BigCompany& big() {
    static BigCompany company;
    return company;
}

}  // namespace vorlix::bench
