// A company folder in a temporary directory for tests of the SQLite connection,
// with helpers to run a statement with values and to read one column of a result.
#pragma once

#include "engine/sqlite/SqliteConnection.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace vorlix::test {

class SqliteCompanyTest : public ::testing::Test {
  protected:
    std::unique_ptr<engine::Connection> open() { return engine::openSqliteCompany(folder.path()); }

    static void run(engine::Connection& c, const QString& sql, const QVariantList& values = {}) {
        engine::Statement& s = c.prepare(sql);
        s.bindAll(values);
        while (s.step()) {
        }
    }

    static QVariantList column(engine::Connection& c, const QString& sql, const QVariantList& values = {}) {
        engine::Statement& s = c.prepare(sql);
        s.bindAll(values);
        QVariantList out;
        while (s.step())
            out << s.column(0);
        return out;
    }

    // The error code a call throws, 0 when it throws nothing.
    template <typename F>
    static int errorCode(F&& f, QString* message = nullptr) {
        try {
            f();
        } catch (const engine::EngineError& e) {
            if (message)
                *message = e.message();
            return e.code();
        }
        return 0;
    }

    QTemporaryDir folder;
};

}  // namespace vorlix::test
