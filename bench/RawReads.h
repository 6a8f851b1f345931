// The raw SQLite baselines of the list and inquiry benchmarks: a select read
// straight through SQLite's C interface, every column of every row touched,
// or written out as CSV.
#pragma once

#include "RawSqlite.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <string>

namespace vorlix::bench {

// Steps `select` to its end (or `maxRows`), fetching each column as text, and
// answers the rows read; `everyParameter`, when given, is bound to each parameter.
inline qint64 rawReadAll(sqlite3* db, const std::string& select, qint64 maxRows = -1,
                         const char* everyParameter = nullptr) {
    sqlite3_stmt* st = nullptr;
    checkSqlite(sqlite3_prepare_v2(db, select.c_str(), -1, &st, nullptr), db);
    if (everyParameter)
        for (int p = 1; p <= sqlite3_bind_parameter_count(st); ++p)
            sqlite3_bind_text(st, p, everyParameter, -1, SQLITE_TRANSIENT);
    qint64 rows = 0;
    for (; rows != maxRows && sqlite3_step(st) == SQLITE_ROW; ++rows)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
    sqlite3_finalize(st);
    return rows;
}

// Writes `select` to `path` as CSV lines of quoted fields, as the list exports do.
inline void rawQuotedCsv(sqlite3* db, const std::string& select, const QString& path) {
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    sqlite3_stmt* st = nullptr;
    checkSqlite(sqlite3_prepare_v2(db, select.c_str(), -1, &st, nullptr), db);
    QByteArray line;
    while (sqlite3_step(st) == SQLITE_ROW) {
        line.clear();
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            if (c)
                line += ',';
            if (const auto* text = sqlite3_column_text(st, c))
                line += '"' + QByteArray(reinterpret_cast<const char*>(text)) + '"';
        }
        line += "\r\n";
        out.write(line);
    }
    sqlite3_finalize(st);
}

// Writes the rows of the prepared `st` to `file`, each field followed by a
// comma, and resets it.
inline void rawPlainCsv(sqlite3_stmt* st, const std::string& file) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    std::string line;
    while (sqlite3_step(st) == SQLITE_ROW) {
        line.clear();
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            if (const auto* text = sqlite3_column_text(st, c))
                line += reinterpret_cast<const char*>(text);
            line += ',';
        }
        line += "\r\n";
        std::fwrite(line.data(), 1, line.size(), f);
    }
    std::fclose(f);
    sqlite3_reset(st);
}

// The same for `select`, prepared and finalized each time.
inline void rawPlainCsv(sqlite3* db, const std::string& select, const std::string& file) {
    sqlite3_stmt* st = nullptr;
    checkSqlite(sqlite3_prepare_v2(db, select.c_str(), -1, &st, nullptr), db);
    rawPlainCsv(st, file);
    sqlite3_finalize(st);
}

}  // namespace vorlix::bench
